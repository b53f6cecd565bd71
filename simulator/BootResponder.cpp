#include "BootResponder.h"

#include <algorithm>

namespace
{
constexpr uint32_t kModelRecord = ToolMemory::kFirmwareBase + 4;

void putLe32(Bytes& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}
} // namespace

bool BootResponder::isSync(const Bytes& request)
{
    return request[3] == kSyncCommand && (request[2] == 0 || request.size() < 5 || request[4] == 0x20);
}

BootResponder::BootResponder(ToolMemory& memory, FrameLog& log) : m_memory(memory), m_log(log) {}

void BootResponder::reset()
{
    m_bank = -1;
    m_address = 0;
    m_busy = false;
    m_commSpeed = 0;
    m_hasLast = false;
    m_lastWasSync = false;
}

Reply BootResponder::ack(const Bytes& request, const Bytes& data) const
{
    Reply reply;
    Bytes answer{kKind, request[1], request[2], request[3]};
    answer.insert(answer.end(), data.begin(), data.end());
    reply.packets.push_back(answer);
    return reply;
}

Reply BootResponder::error(const Bytes& request, uint8_t errorId) const
{
    m_log.note("boot command " + FrameLog::hex(Bytes{request[3]}) + " refused with error " +
               FrameLog::hex(Bytes{errorId}));
    Reply reply;
    reply.packets.push_back(Bytes{kKind, request[1], request[2], 0x00, request[3], errorId});
    return reply;
}

Reply BootResponder::inProgress(const Bytes& request, std::chrono::milliseconds wait) const
{
    const auto ms = static_cast<uint16_t>(std::min<long long>(std::max<long long>(wait.count(), 1), 0xFFFF));
    Reply reply;
    reply.packets.push_back(Bytes{kKind, request[1], request[2], 0x00, request[3], kWorkInProgress,
                                  static_cast<uint8_t>(ms & 0xFF), static_cast<uint8_t>(ms >> 8)});
    return reply;
}

Reply BootResponder::handle(const Bytes& request, Clock::time_point now, bool stuckInProgress)
{
    if (request.size() < 4)
    {
        m_log.note("boot request shorter than its header dropped");
        return Reply();
    }
    if (request[1] != m_memory.identity.address)
    {
        m_log.note("boot request for address " + std::to_string(request[1]) + " ignored");
        return Reply();
    }
    const bool sync = isSync(request);
    if (request[2] == 0 && !sync && !(m_hasLast && m_lastWasSync))
    {
        m_log.note("boot request " + FrameLog::hex(Bytes{request[3]}) +
                   " with the counter 0 and no synchronisation before it not answered");
        return Reply();
    }
    if (stuckInProgress)
    {
        return inProgress(request, std::max(m_busyTime, std::chrono::milliseconds(100)));
    }
    const bool repeated = m_hasLast && request[2] == m_lastCounter;
    if (repeated && m_answerAgain)
    {
        m_log.note("boot request " + FrameLog::hex(Bytes{request[3]}) + " with the repeated counter " +
                   FrameLog::hex(Bytes{request[2]}) + " answered again");
        Reply again;
        again.packets = m_lastReply.packets;
        return again;
    }
    if (repeated)
    {
        m_log.note("boot request " + FrameLog::hex(Bytes{request[3]}) + " with the repeated counter " +
                   FrameLog::hex(Bytes{request[2]}) + " carried out again");
    }
    Reply reply = carryOut(request, now);
    m_hasLast = true;
    m_lastWasSync = sync;
    m_lastCounter = request[2];
    m_lastReply = reply;
    return reply;
}

Reply BootResponder::carryOut(const Bytes& request, Clock::time_point now)
{
    const uint8_t command = request[3];
    if (m_busy)
    {
        if (now < m_busyUntil)
        {
            return inProgress(request,
                              std::chrono::duration_cast<std::chrono::milliseconds>(m_busyUntil - now));
        }
        m_busy = false;
        if (command == m_busyCommand)
        {
            return ack(request, Bytes());
        }
    }
    const uint8_t low = command & 0x0F;
    const ToolMemory::Identity& id = m_memory.identity;
    if (command == kSyncCommand)
    {
        if (isSync(request))
        {
            Reply reply;
            reply.packets.push_back(Bytes{kKind, request[1], kSyncMarker, command,
                                          static_cast<uint8_t>(id.syncOptions & 0xFF),
                                          static_cast<uint8_t>(id.syncOptions >> 8)});
            return reply;
        }
        m_commSpeed = request[4];
        return ack(request, Bytes());
    }
    switch (command & 0xF0)
    {
    case 0x10:
    {
        if (request.size() < 8)
        {
            return error(request, kBadLength);
        }
        if (!m_memory.hasBank(low))
        {
            return error(request, kUnknownBank);
        }
        const uint32_t address = static_cast<uint32_t>(request[4] | (request[5] << 8) | (request[6] << 16) |
                                                       (uint32_t(request[7]) << 24));
        if (!m_memory.find(low, address, 1))
        {
            return error(request, kOutsideBank);
        }
        m_bank = low;
        m_address = address;
        return ack(request, Bytes());
    }
    case 0x20:
        return readBank(request, low);
    case 0x40:
        return readBank(request, 16u * low);
    case 0x30:
        return writeBank(request, low);
    case 0x50:
        return writeBank(request, 16u * low);
    case 0x60:
        return busyCommand(request, now);
    case 0xA0:
    {
        auto bank = m_memory.banks.find(low);
        if (bank == m_memory.banks.end())
        {
            return error(request, kUnknownBank);
        }
        m_memory.eraseBank(low);
        m_log.note("bank " + std::to_string(low) + " erased");
        Reply reply = busyCommand(request, now);
        reply.memoryChanged = true;
        return reply;
    }
    case 0xB0:
    {
        auto bank = m_memory.banks.find(low);
        if (bank == m_memory.banks.end() || bank->second.empty())
        {
            return error(request, kUnknownBank);
        }
        uint32_t size = 0;
        for (const ToolMemory::Region& region : bank->second)
        {
            size += static_cast<uint32_t>(region.bytes.size());
        }
        Bytes info;
        putLe32(info, bank->second.front().base);
        putLe32(info, size);
        return ack(request, info);
    }
    case 0xC0:
        if (low == 15)
        {
            return ack(request, Bytes{0x00, id.bootLoader[0], id.bootLoader[1], id.bootLoader[2],
                                      id.hardwareType, 0xCC});
        }
        if (low == 0 && m_inBootLoader)
        {
            return ack(request, Bytes{0x00, 0xE1, 0x00, 0x00, 0xCC, 0x00});
        }
        if (low == 0)
        {
            return ack(request, Bytes{static_cast<uint8_t>(id.syncOptions & 0xFF),
                                      static_cast<uint8_t>(id.syncOptions >> 8),
                                      static_cast<uint8_t>(id.maxGicLength & 0xFF),
                                      static_cast<uint8_t>(id.maxGicLength >> 8), id.address, m_commSpeed});
        }
        return error(request, kUnknownKind);
    case 0xE0:
    {
        if (low != 0)
        {
            return error(request, kUnknownTask);
        }
        Bytes info{0x00};
        putLe32(info, kModelRecord);
        info.push_back(m_memory.hasApplication() ? 1 : 0);
        return ack(request, info);
    }
    case 0xF0:
    {
        // F0-FB start a task, FC-FF check one; task 0 is the application, and a check of
        // task n finds the image of bank n.
        const bool check = low >= 0x0C;
        const uint8_t task = check ? static_cast<uint8_t>(low - 0x0C) : low;
        if (check ? !m_memory.holdsImage(task) : (task != 0 || !m_memory.hasApplication()))
        {
            return error(request, kUnknownTask);
        }
        Reply reply = ack(request, Bytes());
        if (!check)
        {
            reply.restart = Reply::Restart::ToApplication;
        }
        return reply;
    }
    default:
        break;
    }
    return error(request, kUnknownCommand);
}

ToolMemory::Region* BootResponder::selected(const Bytes& request, size_t length, Reply& refusal)
{
    if (length == 0)
    {
        refusal = error(request, kBadLength);
        return nullptr;
    }
    if (m_bank < 0)
    {
        refusal = error(request, kNoBankSelected);
        return nullptr;
    }
    ToolMemory::Region* region = m_memory.find(static_cast<uint8_t>(m_bank), m_address, length);
    if (!region)
    {
        refusal = error(request, kOutsideBank);
    }
    return region;
}

Reply BootResponder::readBank(const Bytes& request, size_t length)
{
    Reply refusal;
    ToolMemory::Region* region = selected(request, length, refusal);
    if (!region)
    {
        return refusal;
    }
    const auto from = region->bytes.begin() + static_cast<long>(m_address - region->base);
    const Bytes data(from, from + static_cast<long>(length));
    m_address += static_cast<uint32_t>(length);
    return ack(request, data);
}

Reply BootResponder::writeBank(const Bytes& request, size_t length)
{
    if (request.size() != length + 4)
    {
        return error(request, kBadLength);
    }
    Reply refusal;
    ToolMemory::Region* region = selected(request, length, refusal);
    if (!region)
    {
        return refusal;
    }
    std::copy(request.begin() + 4, request.end(),
              region->bytes.begin() + static_cast<long>(m_address - region->base));
    m_address += static_cast<uint32_t>(length);
    Reply reply = ack(request, Bytes());
    reply.memoryChanged = true;
    return reply;
}

Reply BootResponder::busyCommand(const Bytes& request, Clock::time_point now)
{
    if (m_busyTime.count() <= 0)
    {
        return ack(request, Bytes());
    }
    m_busy = true;
    m_busyCommand = request[3];
    m_busyUntil = now + m_busyTime;
    return inProgress(request, m_busyTime);
}
