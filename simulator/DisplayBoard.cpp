#include "DisplayBoard.h"

#include <algorithm>
#include <fstream>

DisplayBoard::DisplayBoard(FrameLog& log, const std::array<uint8_t, 3>& bootLoader, bool ownRecord)
    : m_log(log), m_boot(m_memory, log), m_ownRecord(ownRecord)
{
    m_memory.identity.address = kAddress;
    std::copy(bootLoader.begin(), bootLoader.end(), m_memory.identity.bootLoader);
    // Bank 0: the application's identification and its firmware block (an application is there).
    ToolMemory::Region identification;
    identification.base = kIdentificationBase;
    identification.bytes.assign(256, 0);
    for (size_t i = 0; i < identification.bytes.size(); ++i)
    {
        identification.bytes[i] = static_cast<uint8_t>(i);
    }
    ToolMemory::Region firmware;
    firmware.base = ToolMemory::kFirmwareBase;
    firmware.bytes = {1, 0, 0, 0, 0, 0, 0, 0};
    m_memory.banks[0] = {firmware, identification};
    // Bank 1: the application's second part.
    ToolMemory::Region second;
    second.base = kSecondBankBase;
    second.bytes.assign(256, 0x5A);
    m_memory.banks[1] = {second};
    m_boot.setBusyTime(std::chrono::milliseconds(0));
}

bool DisplayBoard::setUp(const std::string& storePath, std::string& error)
{
    m_storePath = storePath;
    if (m_storePath.empty())
    {
        return true;
    }
    if (!std::ifstream(m_storePath).good())
    {
        return m_memory.save(m_storePath, error);
    }
    ToolMemory stored;
    if (!stored.load(m_storePath, error))
    {
        return false;
    }
    // The board's identity comes from the options; the file keeps what was written.
    m_memory.banks = stored.banks;
    return true;
}

void DisplayBoard::save()
{
    std::string error;
    if (m_writer && !m_storePath.empty())
    {
        m_writer->replace(m_storePath, m_memory.toText());
    }
    else if (!m_storePath.empty() && !m_memory.save(m_storePath, error))
    {
        m_log.note(error);
    }
}

Reply DisplayBoard::handleGic(const GicPacket& packet)
{
    if (packet.payload.size() >= 2 && packet.payload[0] == 8 && packet.payload[1] == 0)
    {
        m_inBootLoader = true;
        m_boot.reset();
        m_log.note("display board: boot loader started");
        return Reply();
    }
    m_log.note("display board: GIC request ignored");
    return Reply();
}

Reply DisplayBoard::handleBoot(const Bytes& request, BootResponder::Clock::time_point now)
{
    m_boot.setInBootLoader(m_ownRecord && m_inBootLoader);
    Reply reply = m_boot.handle(request, now, false);
    if (reply.memoryChanged)
    {
        // Its own memory: the tool's memory file is not touched.
        reply.memoryChanged = false;
        save();
    }
    if (reply.restart == Reply::Restart::ToApplication)
    {
        // Only the display board starts its application; the line stays as it is.
        reply.restart = Reply::Restart::None;
        m_inBootLoader = false;
        m_boot.reset();
        m_log.note("display board: application started");
    }
    return reply;
}
