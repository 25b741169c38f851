#include "platform/device/CrashReporter.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstring>
#include <set>
#include <span>

// A report is lines of "KEY VALUE", with numbers in hexadecimal, followed by the process's memory map.

namespace device {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr int kMostFrames = 128;

/// All that the handler needs, made beforehand: it may not allocate or lock.
struct Prepared {
    QByteArray path;
    QByteArray header;
    std::array<struct sigaction, NSIG> previous{};
    std::terminate_handler previousTerminate = nullptr;
    std::array<char, 1024> exception{};
    /// A stack that has overflowed has no room for the handler.
    std::array<char, 256 * 1024> stack{};
    std::atomic_flag writing;
};
Prepared* prepared = nullptr;

QString pendingPath() {
    return base::libraryPath("Caches/pending.crash");
}

void put(int file, std::string_view text) {
    [[maybe_unused]] const auto written = write(file, text.data(), text.size());
}

void putNumber(int file, std::string_view key, quint64 value) {
    std::array<char, 16> digits{};
    put(file, key);
    put(file, " ");
    put(file, {digits.data(), std::to_chars(digits.begin(), digits.end(), value, 16).ptr});
    put(file, "\n");
}

/// Returns the address of the instruction that was running.
quint64 putRegisters(int file, [[maybe_unused]] const mcontext_t& machine) {
#ifdef __x86_64__
    constexpr std::pair<std::string_view, int> kRegisters[]{
        {"rip", REG_RIP}, {"rsp", REG_RSP}, {"rbp", REG_RBP}, {"rax", REG_RAX}, {"rbx", REG_RBX}, {"rcx", REG_RCX},
        {"rdx", REG_RDX}, {"rdi", REG_RDI}, {"rsi", REG_RSI}, {"r8", REG_R8},   {"r9", REG_R9},   {"r10", REG_R10},
        {"r11", REG_R11}, {"r12", REG_R12}, {"r13", REG_R13}, {"r14", REG_R14}, {"r15", REG_R15}, {"rflags", REG_EFL}};
    for (const auto& [name, index] : kRegisters) {
        put(file, "register ");
        putNumber(file, name, machine.gregs[index]);
    }
    return machine.gregs[REG_RIP];
#else
    return 0;
#endif
}

void putFrames(int file, quint64 running) {
    std::array<void*, kMostFrames> frames{};
    const std::span all(frames.data(), backtrace(frames.data(), kMostFrames));
    // What lies above the running instruction is this handler.
    const auto first = std::ranges::find(all, running, [](void* frame) { return reinterpret_cast<quint64>(frame); });
    for (void* frame : std::span(first == all.end() ? all.begin() : first, all.end()))
        putNumber(file, "frame", reinterpret_cast<quint64>(frame));
}

void putMemoryMap(int file) {
    put(file, "map\n");
    const int map = open("/proc/self/maps", O_RDONLY);
    std::array<char, 4096> block{};
    for (ssize_t count = 0; (count = read(map, block.data(), block.size())) > 0;)
        put(file, {block.data(), static_cast<size_t>(count)});
}

void handleSignal(int number, siginfo_t* info, void* context) {
    const int file =
        prepared->writing.test_and_set() ? -1 : open(prepared->path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool isFault = info->si_code > 0;
    if (file >= 0) {
        put(file, prepared->header.constData());
        put(file, prepared->exception.data());
        putNumber(file, "time", time(nullptr));
        putNumber(file, "signal", number);
        putNumber(file, "code", static_cast<quint32>(info->si_code));
        putNumber(file, "address", isFault ? reinterpret_cast<quint64>(info->si_addr) : 0);
        putFrames(file, putRegisters(file, static_cast<ucontext_t*>(context)->uc_mcontext));
        putMemoryMap(file);
        close(file);
    }
    // The process then dies as it would have: a fault happens again on return, and anything else is sent again.
    sigaction(number, &prepared->previous[number], nullptr);
    if (!isFault || number == SIGTRAP)
        raise(number);
}

[[noreturn]] void handleTermination() {
    if (const std::type_info* type = abi::__cxa_current_exception_type()) {
        QString reason;
        try {
            throw;
        } catch (const std::exception& exception) {
            reason = QString::fromUtf8(exception.what()).simplified().left(200);
        } catch (...) {
        }
        const char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, nullptr);
        std::snprintf(prepared->exception.data(), prepared->exception.size(), "exception %.200s\nreason %s\n",
                      name ? name : type->name(), qUtf8Printable(reason));
    }
    prepared->previousTerminate();
    std::abort();
}

QByteArray describeProcess(const QString& version) {
    const QString path = QCoreApplication::applicationFilePath();
    const QByteArray parent = base::readFile(QString("/proc/%1/comm").arg(getppid())).value_or("???");
    return QStringLiteral("architecture %1\nversion %2\npath %3\npid %4\nparent %5\nppid %6\n")
        .arg(QSysInfo::buildCpuArchitecture(), version, path, QString::number(getpid()),
             QString::fromUtf8(parent).simplified(), QString::number(getppid()))
        .toUtf8();
}

QString codeName(int signal, int code) {
    constexpr std::tuple<int, int, const char*> kNames[]{
        {SIGSEGV, SEGV_MAPERR, "SEGV_MAPERR"}, {SIGSEGV, SEGV_ACCERR, "SEGV_ACCERR"},
        {SIGBUS, BUS_ADRALN, "BUS_ADRALN"},    {SIGBUS, BUS_ADRERR, "BUS_ADRERR"},
        {SIGFPE, FPE_INTDIV, "FPE_INTDIV"},    {SIGILL, ILL_ILLOPN, "ILL_ILLOPN"}};
    for (const auto& [ofSignal, number, name] : kNames) {
        if (ofSignal == signal && number == code)
            return name;
    }
    return '#' + QString::number(code);
}

/// Each file of a memory map that holds code, from its first mapping to its last.
std::vector<CrashReport::Image> imagesIn(const QString& map) {
    std::vector<CrashReport::Image> images;
    std::set<QString> executable;
    for (const QString& line : map.split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString range = line.section(' ', 0, 0);
        const quint64 start = range.section('-', 0, 0).toULongLong(nullptr, 16);
        const quint64 end = range.section('-', 1).toULongLong(nullptr, 16);
        // A damaged range would wrap round and take in every address.
        if (end <= start)
            continue;
        if (images.empty() || images.back().name != line.mid(slash))
            images.push_back({start, 0, line.mid(slash)});
        if (end > images.back().base)
            images.back().size = std::max(images.back().size, end - images.back().base);
        if (line.section(' ', 1, 1).contains('x'))
            executable.insert(images.back().name);
    }
    std::erase_if(images, [&](const auto& image) { return !executable.contains(image.name); });
    return images;
}

}  // namespace

std::optional<CrashReport> CrashReport::parse(const QByteArray& data) {
    const QString text = QString::fromUtf8(data);
    const auto number = [](const QString& digits) { return digits.toULongLong(nullptr, 16); };
    Thread thread{.crashed = true};
    std::map<QString, QString> fields;
    for (const QString& line : text.section("\nmap\n", 0, 0).split('\n')) {
        const QString key = line.section(' ', 0, 0);
        const QString value = line.section(' ', 1);
        if (key == "frame")
            thread.frames.push_back(number(value));
        else if (key == "register")
            thread.registers.emplace_back(value.section(' ', 0, 0), number(value.section(' ', 1)));
        else
            fields[key] = value;
    }
    const auto signal = static_cast<int>(number(fields["signal"]));
    const char* const abbreviation = signal > 0 ? sigabbrev_np(signal) : nullptr;
    if (!abbreviation)
        return std::nullopt;

    CrashReport report{
        .architecture = fields["architecture"],
        .timestamp = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(number(fields["time"])), Qt::UTC),
        .applicationIdentifier = "glimmora",
        .applicationVersion = fields["version"],
        .signalName = QStringLiteral("SIG") + abbreviation,
        .signalCode = codeName(signal, static_cast<int>(number(fields["code"]))),
        .faultAddress = number(fields["address"]),
        .threads = {thread},
        .images = imagesIn(text.section("\nmap\n", 1)),
    };
    if (fields.contains("path"))
        report.process = {QFileInfo(fields["path"]).fileName(), fields["pid"], fields["path"], fields["parent"],
                          fields["ppid"]};
    if (fields.contains("exception"))
        report.exception = {fields["exception"], fields["reason"]};
    return report;
}

const CrashReport::Image* CrashReport::imageAt(quint64 address) const {
    const auto found =
        std::ranges::find_if(images, [=](const Image& image) { return address - image.base < image.size; });
    return found == images.end() ? nullptr : &*found;
}

bool crashReporter::enable(const QString& applicationVersion) {
    if (prepared)
        return true;
    if (!base::makeFolder(QFileInfo(pendingPath()).path()))
        return false;
    prepared = new Prepared{QFile::encodeName(pendingPath()), describeProcess(applicationVersion)};
    // The first backtrace loads the unwinder, which a handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack{.ss_sp = prepared->stack.data(), .ss_size = prepared->stack.size()};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = handleSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (const int number : kFatalSignals)
        sigaction(number, &action, &prepared->previous[number]);
    prepared->previousTerminate = std::set_terminate(handleTermination);
    return true;
}

bool crashReporter::hasPendingReport() {
    return base::fileExists(pendingPath());
}

std::optional<QByteArray> crashReporter::loadPendingReport() {
    return base::readFile(pendingPath());
}

void crashReporter::purgePendingReport() {
    base::removePath(pendingPath());
}

}  // namespace device
