#pragma once

#include <string>
#include <vector>

// Text and number-list helpers of the model and the frames.

// The text between repetitions of the padding, centred in width characters;
// the text alone when it is longer than width + 2.
std::string centerText(const std::string& text, const std::string& padding, int width);
// In place; null is left alone.
void keepDigitsAndMinus(char* text);
void removeBlanks(char* text);
// The part of the name from its first "." equals the extension.
bool hasExtension(const std::string& fileName, const std::string& extension);
// The text as mark-up element content: & < > " and ' become entities.
std::string escapeMarkUpContent(const std::string& text);
// "3s0\xB5s"; "0\xB5s" for 0 (0xB5 is the micro sign).
std::string secondsToText(unsigned int seconds);
// Reentrant tokenizer: a null text continues from the position.
char* tokenize(char* text, const char* delimiters, char** position);
// Pieces between separators; no empty piece for a separator at the start or
// the end; the whole text when there is no separator.
std::vector<std::string> splitText(const std::string& text, char separator);
// A decimal integer at the start of the text (blanks skipped); false, with the
// value 0, when none is there, it is negative or it does not fit an int.
bool parseUnsigned(const std::string& text, unsigned int& value);
// "1,3-5,3" gives 1, 3, 4, 5: each number once, at its first appearance.
// Pieces that do not read, and ranges of more than kMaxRangeCount numbers, are
// skipped with a log line.
std::vector<int> parseNumberList(const std::string& text);
const unsigned int kMaxRangeCount = 10000;
// Each comma-separated token as a decimal integer (0 when it does not start
// with one); writes a trace line per token to standard output.
void parseCommaList(const std::string& text, std::vector<int>& list);
