// A 2048-byte read of a tool's configuration memory (bank selection and 128-byte reads,
// as the application reads it) against ovik-dock-sim paced at 57600 baud, through the
// program's own serial transport (CKNestSerialPortThread on a QSerialPort, its frame
// cutting in a connection thread and its log lines in the program's log file) and,
// in the same run, through the tests' transport that bench/yarv uses (a plain reader
// thread on the pseudo-terminal). Each is printed against the wire time of its bytes
// (10 bits a byte at 57600 baud), and the program's path against the tests' one. With
// -no-knest-trace on the command line the program's path runs without its frame trace.
// Each read through either must give the bytes of the simulator's memory file; one that
// does not is an error, with no figure.
#include "../ErrorTrackingReporter.h"
#include "AppFolder.h"
#include "BankReadBench.h"
#include "CKNestLib.h"
#include "CKNestSerialPortThread.h"
#include "LogMessageHandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <memory>

using namespace yarvtest;

namespace
{

BankReadFigures testsTransport;
BankReadFigures programTransport;

// Between the stack and a transport: counts the bytes both ways.
class CountingLink : public YarvStackSpecificationPkg::IYarvEthOverRs232Connection,
                     public YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback
{
public:
    explicit CountingLink(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* transport)
        : m_transport(transport)
    {
    }
    // Set before the transport delivers anything: its reading starts once it is registered.
    void setStackSide(YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* stack)
    {
        m_stack = stack;
    }

    bool packetTransmit(uint8_t* data, uint16_t length) override
    {
        m_bytes += length;
        return m_transport->packetTransmit(data, length);
    }
    void connectionLost(int value) override { m_stack->connectionLost(value); }
    void communicationError(int code) override { m_stack->communicationError(code); }
    void bytesReceived(const uint8_t* bytes, uint16_t length) override
    {
        m_bytes += length;
        m_stack->bytesReceived(bytes, length);
    }
    uint16_t identity(uint16_t value) override { return m_stack->identity(value); }

    size_t bytes() const { return m_bytes; }

private:
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* m_transport;
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* m_stack = nullptr;
    std::atomic<size_t> m_bytes{0};
};

// The tool side of the serial thread: its registration reaches the harness's stack
// through a counting link.
class StackSide : public CKNestLib
{
public:
    explicit StackSide(YarvStackImplementationPkg::YarvStack* stack) : m_stack(stack) {}
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
    registerEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection,
                                   uint8_t mode, uint16_t deviceType) override
    {
        m_link = std::make_unique<CountingLink>(connection);
        m_link->setStackSide(m_stack->registerEthOverRs232Connection(m_link.get(), mode, deviceType));
        return m_link.get();
    }
    void unregisterEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection*) override
    {
        m_stack->deleteAllConnection();
    }
    size_t bytes() const { return m_link ? m_link->bytes() : 0; }

private:
    YarvStackImplementationPkg::YarvStack* m_stack;
    std::unique_ptr<CountingLink> m_link;
};

// The lines of the program's log file so far.
int logLines()
{
    QFile log(logFilePath());
    if (!log.open(QIODevice::ReadOnly))
    {
        return 0;
    }
    return static_cast<int>(log.readAll().count('\n'));
}

void BM_BankRead2048TestsTransport(benchmark::State& state)
{
    benchBankReadOverTestsTransport(state, OVIK_DOCK_SIM, testsTransport);
}
BENCHMARK(BM_BankRead2048TestsTransport)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BankRead2048ProgramSerialThread(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!folder.isValid())
    {
        state.SkipWithError("no scratch folder");
        return;
    }
    // The program's log file, in a folder of its own.
    AppFolder::setPath(folder.path());
    const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
    {
        // The tool's memory, bytes of their own in every read, that each read must give.
        const std::string memoryFile = (folder.path() + "/tool-memory.txt").toStdString();
        const std::vector<uint8_t> expected = writePatternedConfiguration(OVIK_DOCK_SIM, memoryFile);
        StackHarness harness(14, 2500, 300);
        StackSide toolSide(harness.stack);
        SimulatedDock dock(OVIK_DOCK_SIM, {"--pace", "--device-type", "8001", "--memory", memoryFile});
        // As the dock connection sets it up: the thread object and its frame cutting in
        // the connection's thread, the port read and written on the serial thread.
        QThread connectionThread;
        connectionThread.start();
        const QString sPort = QString::fromStdString(dock.path);
        auto* port = new QSerialPort(sPort);
        auto* serial =
            new CKNestSerialPortThread(nullptr, sPort, port, &toolSide, false, DEVICE_TYPE_BATTERY_TOOL);
        serial->moveToThread(&connectionThread);
        port->moveToThread(serial);
        serial->start();
        YarvStackSpecificationPkg::IYarvSession* session = harness.manager.waitSession();
        if (expected.empty())
        {
            state.SkipWithError("no memory file for the simulator");
        }
        else if (session == nullptr || !harness.log.waitFor("Status subscription failure."))
        {
            state.SkipWithError("no session with the simulator");
        }
        else
        {
            const qint64 logBefore = QFileInfo(logFilePath()).size();
            const int linesBefore = logLines();
            measureBankRead(
                state, *session, [&toolSide] { return toolSide.bytes(); }, programTransport, &expected);
            const double iterations = static_cast<double>(state.iterations());
            if (iterations > 0)
            {
                state.counters["log_kB"] =
                    static_cast<double>(QFileInfo(logFilePath()).size() - logBefore) / 1024.0 / iterations;
                state.counters["log_lines"] = static_cast<double>(logLines() - linesBefore) / iterations;
            }
        }
        // The end of its run unregisters it, and the stack ends the connection.
        serial->quit();
        serial->wait();
        harness.log.waitFor("LinkLayerEth is in Terminate state.");
        connectionThread.quit();
        connectionThread.wait();
        delete serial;
    }
    qInstallMessageHandler(previous);
    AppFolder::setPath(QString());
}
BENCHMARK(BM_BankRead2048ProgramSerialThread)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // The serial thread reads its options (-no-knest-trace, -dev) from the application's arguments.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ErrorTrackingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool bTrace = !QCoreApplication::arguments().contains("-no-knest-trace");
    printAgainstWire("2048-byte bank read, tests' transport", testsTransport);
    printAgainstWire(bTrace ? "2048-byte bank read, program's serial thread with its frame trace"
                            : "2048-byte bank read, program's serial thread without frame trace",
                     programTransport);
    if (testsTransport.measuredSeconds > 0 && programTransport.measuredSeconds > 0 &&
        testsTransport.processorSeconds > 0)
    {
        std::printf("2048-byte bank read, program's serial thread / tests' transport: %.2f wall time, "
                    "%.2f processor time (%.1f ms against %.1f ms)\n",
                    programTransport.measuredSeconds / testsTransport.measuredSeconds,
                    programTransport.processorSeconds / testsTransport.processorSeconds,
                    programTransport.processorSeconds * 1000.0, testsTransport.processorSeconds * 1000.0);
    }
    benchmark::Shutdown();
    return reporter.exitStatus();
}
