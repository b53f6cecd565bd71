/*
 * Writes the object tree as an XML document and rebuilds it from one, line by line. Reading is a
 * small state machine: beginParse clears the flags, parseLine cuts a line into opening elements,
 * attribute texts and closing elements, and readElement turns an opening element into a block, a
 * line or a pending attribute. The flags and the current block and line outlive a call, so lines
 * must arrive in document order. Texts stay in entity form inside the tree; putString encodes them
 * and getString decodes them.
 */
#include "XMLMarkUpPSBuffer.h"

#include "KVR7StringFormat.h"
#include "XMLBlock.h"
#include "XMLMarkUpBuffer.h"

#include <cstdlib>
#include <vector>

namespace
{
const char kDefaultRoot[] = "XMLFile";

// The pieces of an element between the characters < > blank = " and /.
std::vector<std::string> splitElement(const std::string& element)
{
    std::vector<std::string> parts;
    std::string piece;
    for (char c : element)
    {
        if (c == '<' || c == '>' || c == ' ' || c == '=' || c == '"' || c == '/')
        {
            if (!piece.empty())
                parts.push_back(piece);
            piece.clear();
        }
        else
            piece += c;
    }
    if (!piece.empty())
        parts.push_back(piece);
    return parts;
}
} // namespace

XMLMarkUpPSBuffer::XMLMarkUpPSBuffer() : PSBuffer(std::make_unique<XMLMarkUpBuffer>(kDefaultRoot)) {}

// The reader ends a value at the next "<", so a raw one inside a text would cut it short. The text
// "a<b" is stored as "a&lt;b", and a literal "&lt;" as "&amp;lt;".
std::string XMLMarkUpPSBuffer::encodeEntities(const std::string& text)
{
    // "&" first, so that the entities written next are not escaped again.
    std::string out = text;
    KVR7StringFormat::replace(out, "&", "&amp;", true);
    KVR7StringFormat::replace(out, ">", "&gt;", true);
    KVR7StringFormat::replace(out, "<", "&lt;", true);
    return out;
}

// Reverses encodeEntities: "&amp;lt;" holds no "&lt;" while the first two replacements run, so it
// comes back as the literal text "&lt;".
std::string XMLMarkUpPSBuffer::decodeEntities(const std::string& text)
{
    // "&amp;" last: what it gives back is never read as another entity.
    std::string out = text;
    KVR7StringFormat::replace(out, "&gt;", ">", true);
    KVR7StringFormat::replace(out, "&lt;", "<", true);
    KVR7StringFormat::replace(out, "&amp;", "&", true);
    return out;
}

// Leaves value unchanged when the key is absent or its stored text is empty, so a default set by
// the caller survives.
void XMLMarkUpPSBuffer::getString(const std::string& key, std::string& value)
{
    const ParamLine* p = findParam(key);
    if (!p || p->getValue().empty())
        return;
    std::string stored;
    p->readText(stored);
    value = decodeEntities(stored);
}

void XMLMarkUpPSBuffer::putString(const std::string& key, const std::string& value)
{
    PSBuffer::putString(key, encodeEntities(value));
}

// The tree is replaced only if the text has a line break and its first line has at least three
// characters, from "<" to ">"; otherwise only the text changes.
void XMLMarkUpPSBuffer::setBuffer(const std::string& newText)
{
    text = newText;
    std::size_t end = text.find('\n');
    if (end == std::string::npos)
        return;
    if (end > 2 && text.front() == '<' && text[end - 1] == '>')
        resetToIdle(kDefaultRoot);
}

std::unique_ptr<MarkUpBuffer> XMLMarkUpPSBuffer::newTree(const std::string& rootName) const
{
    return std::make_unique<XMLMarkUpBuffer>(rootName);
}

// A role becomes a link block and anything else a class block. A line that is not an XMLIdentLine
// gives null.
Block* XMLMarkUpPSBuffer::newChildBlock(IdentLine& line, const std::string& name, bool role)
{
    XMLIdentLine* xmlLine = dynamic_cast<XMLIdentLine*>(&line);
    if (!xmlLine)
        return nullptr;
    return xmlLine->newClassBlock(name, role ? XMLBlock::LINK : XMLBlock::CLASS);
}

// The declaration and style-sheet lines come before the tree; parseLine skips both because they
// start with "<?".
void XMLMarkUpPSBuffer::writeDocument(std::string& out) const
{
    out += header.getText();
    out += '\n';
    const std::string styleLine = styleSheet.getText();
    if (!styleLine.empty())
    {
        out += styleLine;
        out += '\n';
    }
    PSBuffer::writeDocument(out);
}

// A read that stopped halfway may leave these set, and the first lines of the next document would
// then be taken as part of an attribute.
void XMLMarkUpPSBuffer::beginParse()
{
    inAttribute = false;
    identJustRead = false;
    expectText = false;
    attributeName.clear();
}

// Takes the caller's line number, and answers false even when the log level suppresses the
// message, so callers can return the result directly.
bool XMLMarkUpPSBuffer::fail(int line, const char* message) const
{
    if (Loggable::getLogLevel() >= Loggable::ERROR)
        log(Loggable::ERROR, Loggable::baseName(__FILE__), line, true, "XMLFile::parseLine", message);
    return false;
}

// One pass of the loop consumes one opening element, one text or one closing element. An attribute
// line with the value 5 takes three passes: readElement notes the name, the text branch stores
// "5", and the closing branch compares the names.
bool XMLMarkUpPSBuffer::parseLine(const std::string& line)
{
    std::size_t pos = 0;
    while (pos < line.size())
    {
        const std::size_t lt = line.find('<', pos);
        // Stays '\0' when there is no "<" left or when it is the last character of the line.
        const char afterLt = (lt != std::string::npos && lt + 1 < line.size()) ? line[lt + 1] : '\0';

        // Inside an attribute no new element may open, so such a line falls through to the error
        // at the end.
        if (!inAttribute && afterLt != '\0' && afterLt != '/' && afterLt != '?')
        {
            const std::size_t gt = line.find('>', lt);
            const std::size_t end = gt == std::string::npos ? line.size() : gt + 1;
            const std::string element = line.substr(lt, end - lt);
            pos = end;
            // readElement has already logged its reason.
            if (!readElement(element))
                return false;
        }
        else if (expectText && line[pos] != '<')
        {
            expectText = false;
            const std::size_t stop = lt == std::string::npos ? line.size() : lt;
            const std::string value = line.substr(pos, stop - pos);
            pos = stop;
            if (!inAttribute || attributeName.empty())
                return fail(__LINE__, "parse error, no attribute markup before");
            // The value goes in undecoded, because getString decodes it. An attribute without text
            // never gets here, so it adds no parameter.
            if (currentBlock)
                currentBlock->addTextParam(attributeName, value, false);
        }
        else if (afterLt == '/')
        {
            const std::size_t gt = line.find('>', lt);
            if (gt == std::string::npos || gt == lt + 2)
                return fail(__LINE__, "error of the file format");
            const std::string name = line.substr(lt + 2, gt - lt - 2);
            pos = gt + 1;
            if (inAttribute)
            {
                inAttribute = false;
                if (name != attributeName)
                {
                    attributeName.clear();
                    return fail(__LINE__, "File Fomat error: param CloseMarkup != param OpenMarkup");
                }
            }
            else if (currentBlock)
            {
                if (currentBlock->getName() != name)
                    return false;
                // The root's own closing element leaves the root current, as there is no block
                // above it.
                if (!atRoot())
                    stepUp();
            }
        }
        else if (line.compare(pos, 2, "<?") == 0)
            return true;
        else
            return fail(__LINE__, "error of the file format");
    }
    return true;
}

// The second and third pieces select the case; an element with fewer than three pieces is refused.
bool XMLMarkUpPSBuffer::readElement(const std::string& element)
{
    const std::vector<std::string> parts = splitElement(element);
    if (parts.size() < 3)
        return fail(__LINE__, "error of the file format");
    const std::string& name = parts[0];
    const bool typed = parts[1] == "type";
    const std::string& value = parts[2];
    const bool empty = element.size() >= 2 && element.compare(element.size() - 2, 2, "/>") == 0;

    if (typed && value == "attr")
    {
        attributeName = name;
        inAttribute = true;
        expectText = true;
        return true;
    }
    if (typed && value == "class")
    {
        IdentLine* line = nullptr;
        // The identity element has already created the numbered line, so the object block goes
        // into that line. The flag is cleared so that it serves one class element only.
        if (identJustRead)
        {
            identJustRead = false;
            if (!currentBlock)
                return fail(__LINE__, "File Fomat error, class markup can't be the first markup");
            line = currentLine;
        }
        else if (!currentBlock)
            return fail(__LINE__, "File Fomat error, class markup can't be the first markup");
        else if (!atRoot())
            line = currentBlock->newUnnumberedLine();
        else
            return true; // an object block needs its identity element first
        if (!line || currentBlock->depth() >= kMaxDepth)
            return fail(__LINE__, "error of the file format");
        enter(line, newChildBlock(*line, name, false));
        return true;
    }
    // A self-closed link matches no later case either and ends as a format error.
    if (typed && value == "link" && !empty)
    {
        // A link needs an enclosing object block, so it cannot stand directly under the root.
        if (!currentBlock || atRoot())
            return fail(__LINE__, "parse error, link markup can't be the first markup");
        if (currentBlock->depth() >= kMaxDepth)
            return fail(__LINE__, "error of the file format");
        IdentLine* line = currentBlock->newUnnumberedLine();
        enter(line, newChildBlock(*line, name, true));
        return true;
    }
    if (name == "obj_ident" && parts[1] == "value")
    {
        // Set even without a current block; the class element that follows then reports the error.
        identJustRead = true;
        if (currentBlock)
            currentLine = currentBlock->newIdentLine(static_cast<unsigned>(std::atoi(value.c_str())));
        return true;
    }
    if (typed && value == "pers_support")
    {
        if (!atRoot())
            return fail(__LINE__, "no block should be created before");
        // The declared root replaces the present one, so the current block and line must be taken
        // again from the new root.
        tree->setRoot(std::make_unique<XMLBlock>(name, XMLBlock::PERS_SUPPORT));
        currentBlock = tree->getRoot();
        currentLine = currentBlock->newIdentLine(0);
        return true;
    }
    return fail(__LINE__, "error of the file format");
}
