#include "CKNestLib.h"
#include "DockLogCapture.h"
#include "RhpBinary.h"
#include "SerializerFactory.h"
#include "TPMStatus.h"
#include "ToolParameters.h"

#include <QList>

#include <gtest/gtest.h>

namespace cknestreports
{

// This program has no binary serializer of its own: the test's carries the two
// trigger flags of a tool status record as two bytes, and refuses anything else.
class TriggerFlagsFactory : public SerializerFactory
{
public:
    bool serializeToBinary(Serializable& object, RhpBinary& block, int, const std::string&,
                           const std::string&) override
    {
        auto* status = dynamic_cast<TPMStatus*>(&object);
        if (status == nullptr)
            return false;
        const unsigned char bytes[2] = {status->getBToolMainTriggerStart() ? uint8_t(1) : uint8_t(0),
                                        status->getBToolDirectionTrigger() ? uint8_t(1) : uint8_t(0)};
        block = RhpBinary(bytes, 2);
        return true;
    }
    bool unserializeFromBinary(Serializable& object, const unsigned char* data, unsigned length, int) override
    {
        auto* status = dynamic_cast<TPMStatus*>(&object);
        if (status == nullptr || length != 2 || data[0] > 1 || data[1] > 1)
            return false;
        status->setBToolMainTriggerStart(data[0] == 1);
        status->setBToolDirectionTrigger(data[1] == 1);
        return true;
    }
    bool serializeToText(Serializable&, std::string&, int, const std::string&, const std::string&) override
    {
        return false;
    }
    bool unserializeFromText(Serializable&, const std::string&, int, std::string&, std::string&) override
    {
        return false;
    }
    bool readClassName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readAttributeName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readRoleName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
};

RhpBinary statusOf(bool mainTrigger, bool directionTrigger)
{
    TPMStatus status;
    status.setBToolMainTriggerStart(mainTrigger);
    status.setBToolDirectionTrigger(directionTrigger);
    RhpBinary data;
    EXPECT_TRUE(status.serialize(data, 0, std::string(), std::string()));
    return data;
}

} // namespace cknestreports

TEST(CKNestLib, TheToolStatusRecordEmitsBothTriggerStates)
{
    cknestreports::TriggerFlagsFactory factory;
    ASSERT_EQ(SerializerFactory::getInstance(), &factory);
    CKNestLib lib;
    QList<bool> main, direction;
    QObject::connect(&lib, &CKNestLib::sig_toolMainTriggerPushed, [&](bool b) { main.append(b); });
    QObject::connect(&lib, &CKNestLib::sig_toolDirectionTriggerPushed, [&](bool b) { direction.append(b); });
    DockLogCapture log;

    const struct
    {
        bool main;
        bool direction;
    } rows[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& row : rows)
    {
        lib.reportSpindleStatus(7, cknestreports::statusOf(row.main, row.direction));
    }
    EXPECT_EQ(main, (QList<bool>{true, false, true, false}));
    EXPECT_EQ(direction, (QList<bool>{false, true, true, false}));
    EXPECT_EQ(log.count(": ToolMainTriggerStart > PUSHED"), 2);
    EXPECT_EQ(log.count(": ToolMainTriggerStart > UNPUSHED"), 2);
    EXPECT_EQ(log.count(": ToolDirectionTrigger > UNPUSHED"), 2);

    // No data, or data that are no status record: nothing is emitted.
    lib.reportSpindleStatus(7, RhpBinary());
    EXPECT_TRUE(log.contains(": no data - device id:  7"));
    lib.reportSpindleStatus(7, RhpBinary("not a status"));
    EXPECT_EQ(main.size(), 4);
    EXPECT_EQ(direction.size(), 4);

    // The supervisor status is only logged.
    RhpBinary supervisor("ABC");
    lib.reportSupervisorStatus(9, &supervisor);
    lib.reportSupervisorStatus(9, nullptr);
    EXPECT_TRUE(log.contains(": no data - device id:  9"));
    EXPECT_EQ(main.size(), 4);
}

// The program has no serializer factory, so no text loads: the failure is logged, the
// one object made by the first load is kept for the next, and the text (which may
// hold the tool's passwords) reaches no log line.
TEST(CKNestLib, ToolParametersGoIntoOneObjectAndTheirTextIsNotLogged)
{
    CKNestLib lib;
    EXPECT_EQ(lib.getToolParameters(), nullptr);
    DockLogCapture log;
    const std::string text = "ConfigFile\n<ToolHMI sHMIPsetPassword=\"secret-1234\"/>\n";
    lib.loadToolParameters(text);
    const ToolParameters* first = lib.getToolParameters();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(*first == ToolParameters());
    lib.loadToolParameters(text);
    EXPECT_EQ(lib.getToolParameters(), first);
    EXPECT_EQ(log.count(": failed to load tool parameters"), 2);
    EXPECT_EQ(log.count(QString(": %1 characters").arg(text.size())), 2);
    EXPECT_FALSE(log.contains("secret-1234"));
}
