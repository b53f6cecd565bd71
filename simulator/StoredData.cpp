/*
 * Keeps items under a kind and an index and lets a peer reach them through word references. A
 * selection stores m_kind and m_index and copies the item into the reference of its kind; later
 * requests on that reference are taken as requests on that item. beforeRead() and beforeWrite()
 * give the answer code, 0 meaning go on, and leave the items alone. afterWrite() changes the
 * items, working from the words already in the reference, so it has to run after they are written.
 */
#include "StoredData.h"

#include "ReferenceTable.h"
#include "TextParse.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr uint16_t kResults = 0x52;
constexpr uint16_t kCurvesNok = 0x42;
constexpr uint16_t kCurvesOk = 0x43;
constexpr size_t kGuidWords = 8;
constexpr uint16_t kTightCodes = 0x49;
constexpr size_t kResultCountWords = 6;

std::string kindText(uint16_t kind, uint16_t index)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02X %u", kind, index);
    return text;
}
} // namespace

// "read@3" sets refuseRead to 3 and refuseEveryRead to false; "read" alone sets them to 0 and
// true. Both are written each time, so a later argument of the same kind replaces an earlier one.
// "read@0" is an error, as requests count from 1.
bool StoredData::Options::add(const std::string& text, std::string& error)
{
    const size_t at = text.find('@');
    const std::string kind = text.substr(0, at);
    unsigned long n = 0;
    if (at != std::string::npos && (!TextParse::decimal(text.substr(at + 1), 1000000, n) || n == 0))
    {
        error = "bad --stored-fault " + text;
        return false;
    }
    const bool every = at == std::string::npos;
    unsigned* counter = kind == "select"   ? &refuseSelect
                        : kind == "read"   ? &refuseRead
                        : kind == "write"  ? &refuseWrite
                        : kind == "delete" ? &refuseDelete
                                           : nullptr;
    bool* all = kind == "select"  ? &refuseEverySelect
                : kind == "read"  ? &refuseEveryRead
                : kind == "write" ? &refuseEveryWrite
                                  : &refuseEveryDelete;
    // An unknown kind leaves `all` on the delete flag, so this test must come before either
    // pointer is written through.
    if (counter == nullptr)
    {
        error = "bad --stored-fault " + text;
        return false;
    }
    *counter = unsigned(n);
    *all = every;
    return true;
}

StoredData::StoredData(ToolMemory& memory, FrameLog& log, const Options& options)
    : m_memory(memory), m_log(log), m_options(options), m_window(referenceNumber("AccessStoredData")),
      m_delete(referenceNumber("DeleteStoredData")), m_result(referenceNumber("Result")),
      m_curve(referenceNumber("Curve")), m_resultCount(referenceNumber("ResultCount"))
{
    // A bad frame is only noted. It stays in the store and can still be selected and shown.
    for (const auto& item : m_memory.stored)
    {
        const uint8_t reference = dataReference(item.first.first);
        const bool framed = reference == m_result || reference == m_curve ||
                            reference == referenceNumber("PSet") ||
                            reference == referenceNumber("RAParameters");
        const int check = framed ? checkEnvelope(item.second) : 0;
        if (check != 0)
        {
            m_log.note("stored item " + kindText(item.first.first, item.first.second) +
                       (check == 8 ? " has a bad size" : " has a bad CRC"));
        }
    }
}

// Bits are taken lowest first. One byte 0x01 gives 0x8408 after the first shift and 0x1189 after
// the eighth; no bytes at all give 0.
uint16_t StoredData::crc(const uint8_t* bytes, size_t length)
{
    // CRC-16/KERMIT: reflected 0x1021 (0x8408), from 0.
    uint16_t value = 0;
    for (size_t i = 0; i < length; ++i)
    {
        value ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
        {
            value = (value & 1) ? static_cast<uint16_t>((value >> 1) ^ 0x8408)
                                : static_cast<uint16_t>(value >> 1);
        }
    }
    return value;
}

int StoredData::checkEnvelope(const Bytes& bytes)
{
    if (bytes.size() < 4)
    {
        return 8;
    }
    const size_t size = size_t(bytes[0]) << 8 | bytes[1];
    // The size counts its own two bytes and the CRC, so 4 is a frame without payload. With size 6
    // the CRC lies in bytes 4 and 5 and covers bytes 0 to 3. Bytes past the size are ignored, so a
    // frame may sit in a longer, zero-filled reference.
    if (size < 4 || size > bytes.size())
    {
        return 8;
    }
    const uint16_t stored = static_cast<uint16_t>(bytes[size - 2] << 8 | bytes[size - 1]);
    return stored == crc(bytes.data(), size - 2) ? 0 : 9;
}

// Several kinds share a reference, both curve stores for example, so a reference number alone does
// not tell which item is meant; m_kind has to be known too.
uint8_t StoredData::dataReference(uint16_t kind)
{
    switch (kind)
    {
    case kCurvesNok:
    case kCurvesOk:
        return referenceNumber("Curve");
    case 0x46:
        return referenceNumber("RAParameters");
    case 0x50:
        return referenceNumber("PSet");
    case kResults:
        return referenceNumber("Result");
    case 0x44:
    case kTightCodes:
    case 0x4D:
        return referenceNumber("AccessStoredData");
    default:
        return 0;
    }
}

// Counts first and compares after, so `at` 3 refuses the third request and lets the fourth pass.
// An `at` of 0 refuses nothing unless `every` is set.
bool StoredData::strikes(unsigned& counter, unsigned at, bool every)
{
    ++counter;
    return every || (at != 0 && counter == at);
}

// Points into the tool memory itself, so writing through the result changes the reference; null
// when the memory has no such reference.
std::vector<uint16_t>* StoredData::words(uint8_t number)
{
    auto it = m_memory.references.find(number);
    return it == m_memory.references.end() ? nullptr : &it->second.words;
}

// High byte first, the order in which checkEnvelope() reads the size and the CRC.
Bytes StoredData::bytesOf(const std::vector<uint16_t>& words)
{
    Bytes bytes;
    for (uint16_t w : words)
    {
        bytes.push_back(uint8_t(w >> 8));
        bytes.push_back(uint8_t(w & 0xFF));
    }
    return bytes;
}

size_t StoredData::storeSize(uint8_t kind) const
{
    size_t count = 0;
    for (const auto& item : m_memory.stored)
    {
        count += item.first.first == kind ? 1 : 0;
    }
    return count;
}

// Called when the count reference is about to be read, so the counts are worked out then and not
// at each change of a store.
void StoredData::updateResultCount()
{
    std::vector<uint16_t>* count = words(m_resultCount);
    // A tool memory without stored data keeps the counts it was given (or that its
    // tightenings raised).
    if (count == nullptr || count->size() < kResultCountWords || m_memory.stored.empty())
    {
        return;
    }
    // Words of the count block; the tool's lifetime total (words 4 and 5) stays as set.
    (*count)[0] = static_cast<uint16_t>(storeSize(kResults));
    (*count)[2] = static_cast<uint16_t>(storeSize(kCurvesOk));
    (*count)[3] = static_cast<uint16_t>(storeSize(kCurvesNok));
}

void StoredData::show(uint16_t kind, uint16_t index)
{
    const uint8_t reference = dataReference(kind);
    std::vector<uint16_t>* shown = words(reference);
    if (shown == nullptr)
    {
        return;
    }
    // Cleared first, so that a missing item reads as zeros, a short one keeps no tail of the item
    // shown before, and the OR below starts from 0.
    std::fill(shown->begin(), shown->end(), 0);
    const auto item = m_memory.stored.find(Key(uint8_t(kind), index));
    if (item == m_memory.stored.end())
    {
        m_log.note("no stored item " + kindText(kind, index));
        return;
    }
    const Bytes& bytes = item->second;
    if (bytes.size() > 2 * shown->size())
    {
        m_log.note("stored item " + kindText(kind, index) + " longer than its reference, cut");
    }
    // Even bytes go to the high half of a word: 12 34 56 becomes 0x1234, 0x5600. The second
    // condition stops the copy at the end of the reference when the item is longer.
    for (size_t i = 0; i < bytes.size() && i / 2 < shown->size(); ++i)
    {
        (*shown)[i / 2] = static_cast<uint16_t>((*shown)[i / 2] | (i % 2 == 0 ? bytes[i] << 8 : bytes[i]));
    }
}

// Removes the whole kind and puts back what is kept, numbered from 0. With items 0, 1, 2 and count
// 1, items 1 and 2 become 0 and 1. A count of 0 drops nothing but closes gaps, and a count above
// the store's size empties it.
void StoredData::takeOldest(uint8_t kind, size_t count)
{
    std::vector<Bytes> kept;
    size_t skipped = 0;
    for (auto it = m_memory.stored.begin(); it != m_memory.stored.end();)
    {
        if (it->first.first != kind)
        {
            ++it;
            continue;
        }
        if (skipped++ >= count)
        {
            kept.push_back(it->second);
        }
        it = m_memory.stored.erase(it);
    }
    // Put back only after the walk, so the loop above cannot meet and remove them again.
    for (size_t i = 0; i < kept.size(); ++i)
    {
        m_memory.stored[Key(kind, uint16_t(i))] = kept[i];
    }
}

// What `index` means depends on the kind. For results, and for curves with value 0, it is a number
// of items: 0x43, value 0, index 2 drops the two oldest. For curves with another value it names
// one item.
void StoredData::erase(uint8_t kind, uint8_t value, uint16_t index)
{
    if (kind == kResults || ((kind == kCurvesOk || kind == kCurvesNok) && value == 0))
    {
        // A flush of that many of the oldest items.
        takeOldest(kind, index);
    }
    else if (kind == kTightCodes && index == 255)
    {
        for (auto it = m_memory.stored.begin(); it != m_memory.stored.end();)
        {
            it = it->first.first == kTightCodes ? m_memory.stored.erase(it) : std::next(it);
        }
    }
    else
    {
        // The remaining kinds keep their indexes after a deletion, so a gap may stay; only the
        // curve stores are renumbered.
        m_memory.stored.erase(Key(kind, index));
        if (kind == kCurvesOk || kind == kCurvesNok)
        {
            takeOldest(kind, 0); // the others move up
        }
    }
}

// Each call uses up one counted refusal, so it must be asked once per request. The clock matters
// only when the count has run out.
bool StoredData::busy(Clock::time_point now)
{
    if (m_busyRequests > 0)
    {
        --m_busyRequests;
        return true;
    }
    return now < m_busyUntil;
}

uint8_t StoredData::beforeRead(uint8_t number, Clock::time_point now)
{
    // The counts are answered even while a deletion keeps the store busy.
    if (number == m_resultCount)
    {
        updateResultCount();
        return 0;
    }
    if (m_kind == 0 || number != dataReference(m_kind))
    {
        return 0;
    }
    if (busy(now))
    {
        m_log.note("stored data busy, read refused");
        return kBusy;
    }
    // Asked after busy(), so a read refused as busy does not move the count that read@N is
    // compared with.
    if (strikes(m_reads, m_options.refuseRead, m_options.refuseEveryRead))
    {
        m_log.note("read of stored item " + kindText(m_kind, m_index) + " refused");
        return kRefused;
    }
    return 0;
}

uint8_t StoredData::beforeWrite(uint8_t number, size_t offset, const std::vector<uint16_t>& values,
                                Clock::time_point now)
{
    // Only two words at offset 0 make a selection. Some kinds show their item in m_window itself,
    // and there a write of another shape is taken as item data.
    const bool selection = number == m_window && offset == 0 && values.size() == 2;
    if (number == m_delete || selection)
    {
        if (busy(now))
        {
            m_log.note("stored data busy, write refused");
            return kBusy;
        }
        // The release of the window (kind 0) is never refused by the selection fault.
        const bool refused =
            number == m_delete
                ? strikes(m_deletes, m_options.refuseDelete, m_options.refuseEveryDelete)
                : values[0] != 0 && strikes(m_selects, m_options.refuseSelect, m_options.refuseEverySelect);
        if (refused)
        {
            m_log.note(number == m_delete ? "deletion refused" : "selection refused");
        }
        return refused ? kRefused : 0;
    }
    if (m_kind == 0 || number != dataReference(m_kind))
    {
        return 0;
    }
    if (strikes(m_writes, m_options.refuseWrite, m_options.refuseEveryWrite))
    {
        m_log.note("write of stored item " + kindText(m_kind, m_index) + " refused");
        return kRefused;
    }
    if (number == m_result || number == m_curve)
    {
        // Acknowledgements only: an index (one word) or the item's GUID (eight words).
        return (values.size() == 1 || values.size() == kGuidWords) && offset == 0 ? 0 : kMalformed;
    }
    // A framed item is taken once the write reaches the end its size field gives.
    const std::vector<uint16_t>* current = words(number);
    // Kinds shown in m_window carry no size or CRC, so their words are taken as they come.
    if (current == nullptr || dataReference(m_kind) == m_window)
    {
        return 0;
    }
    // The write is tried on a copy, so a bad frame is refused before the reference changes.
    std::vector<uint16_t> after = *current;
    std::copy(values.begin(), values.end(), after.begin() + static_cast<long>(offset));
    const Bytes bytes = bytesOf(after);
    const size_t size = size_t(bytes[0]) << 8 | bytes[1];
    // A frame of 26 bytes sent as 8 words and then 5 passes unchecked at first (16 < 26) and is
    // checked with the second write, at offset 8, where 2 * 13 reaches 26.
    if (2 * (offset + values.size()) >= size)
    {
        const int check = checkEnvelope(bytes);
        if (check != 0)
        {
            m_log.note("stored item " + kindText(m_kind, m_index) +
                       (check == 8 ? " with a bad size" : " with a bad CRC") + " refused");
            return kMalformed;
        }
    }
    return 0;
}

void StoredData::afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                            Reply& /*reply*/)
{
    std::vector<uint16_t>* written = words(number);
    if (written == nullptr)
    {
        return;
    }
    if (number == m_delete && written->size() >= 2)
    {
        // Words 0x4301, 0x0005 mean kind 0x43, value 1, index 5.
        const uint8_t kind = uint8_t((*written)[0] >> 8), value = uint8_t((*written)[0] & 0xFF);
        const uint16_t index = (*written)[1];
        m_log.note("deletion " + kindText(kind, index) + " value " + std::to_string(value));
        erase(kind, value, index);
        // The items are already gone here; the time and the request count only make the store
        // answer as busy afterwards.
        m_busyUntil = now + std::chrono::milliseconds(m_options.deleteMs);
        m_busyRequests = m_options.deleteBusyRequests;
        return;
    }
    // The same test as in beforeWrite(); the two have to agree on what a selection is.
    if (number == m_window && offset == 0 && count == 2)
    {
        m_kind = (*written)[0];
        m_index = (*written)[1];
        m_log.note("selection " + kindText(m_kind, m_index));
        // Kind 0 closes the window without clearing the reference, which keeps its last words.
        if (m_kind != 0)
        {
            show(m_kind, m_index);
        }
        return;
    }
    if (m_kind == 0 || number != dataReference(m_kind))
    {
        return;
    }
    // An acknowledgement by GUID is only noted; no item leaves the store.
    if ((number == m_result || number == m_curve) && count == kGuidWords)
    {
        const std::vector<uint16_t> guid(written->begin(), written->begin() + kGuidWords);
        m_log.note(std::string(number == m_result ? "result" : "curve") + " acknowledgement of GUID " +
                   FrameLog::hex(bytesOf(guid)) + " under " + kindText(m_kind, m_index));
        return;
    }
    if (number == m_result || number == m_curve)
    {
        const uint16_t n = (*written)[0];
        if (number == m_result)
        {
            m_log.note("result acknowledgement " + std::to_string(n));
            takeOldest(uint8_t(m_kind), n);
        }
        else
        {
            // Curves are numbered from the newest (1) to the oldest (the store's count).
            const size_t held = storeSize(uint8_t(m_kind));
            m_log.note("curve acknowledgement " + std::to_string(n));
            // With 5 curves held, n = 1 removes index 4 and n = 5 removes index 0. This needs
            // indexes without gaps, which takeOldest() restores after each removal. The test also
            // keeps held - n from wrapping below zero.
            if (n >= 1 && n <= held)
            {
                m_memory.stored.erase(Key(uint8_t(m_kind), uint16_t(held - n)));
                takeOldest(uint8_t(m_kind), 0);
            }
        }
        // The acknowledgement overwrote the start of the shown item, so the reference is filled
        // again, with the item now at that index or with zeros.
        show(m_kind, m_index);
        return;
    }
    Bytes bytes = bytesOf(*written);
    if (number != m_window)
    {
        const size_t size = size_t(bytes[0]) << 8 | bytes[1];
        // The same limit as in beforeWrite(), so a frame is stored with the write that had its CRC
        // checked.
        if (2 * (offset + count) < size)
        {
            return; // more of the frame to come
        }
        // Drops the words of the reference that lie past the frame.
        bytes.resize(std::min(size, bytes.size()));
    }
    m_memory.stored[Key(uint8_t(m_kind), m_index)] = bytes;
    m_log.note("stored item " + kindText(m_kind, m_index) + " written");
}
