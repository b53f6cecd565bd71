#pragma once

#include <string>

// Tolerant comparisons and rounding of the model's values. Pure functions.

// lo < value < hi; the type name only documents the checked enumeration.
bool isStrictlyBetween(int lo, int hi, int value, const std::string& typeName);

bool isEqualWithTolerance(double a, double b, double eps);
// Each answers the negation of its opposite comparison, so a NaN operand makes
// the strict forms true and the others false.
bool isLowerWithTolerance(double a, double b, double eps);
bool isLowerOrEqualWithTolerance(double a, double b, double eps);
bool isGreaterWithTolerance(double a, double b, double eps);
bool isGreaterOrEqualWithTolerance(double a, double b, double eps);

// n decimals, halves towards plus infinity; 0 for n < 0 or x = 0.
double roundToPrecision(double x, int n);
// n decimals, halves away from zero.
double roundToNbDigits(double x, int n);
double floorToNbDigits(double x, int n);
// Decimals shown for a value of this size.
int getNbDisplayDecimals(double x);
