/*
 * Runs a test step in a forked child that first gives up root's file privileges by entering a user
 * namespace of its own. The child reports through a pipe: either the mark followed by why the drop
 * failed, or the text of any exception the step threw. It then exits with _exit. The parent reads
 * the pipe to its end, reaps the child and turns the report into an OrdinaryUserRun.
 */
#include "ordinary_user.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

namespace kyr::test {
namespace {

// First byte of a report whose remainder says why the drop failed.
constexpr char kNotDroppedMark = '!';

// Loops because write may take fewer bytes than asked; gives up quietly on an error or a zero-byte
// write.
void WriteWhole(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put <= 0)
            return;
        done += static_cast<std::size_t>(put);
    }
}

// Retries reads cut short by a signal; end of file comes once every write end is closed, which for
// the child's end happens at its exit.
std::string ReadToEnd(int fd)
{
    std::string text;
    char buffer[256];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// In the child: reports through fd and never returns.
[[noreturn]] void RunChild(int fd, const std::function<void()> &step)
{
    std::string whyNot;
    if (!DropToOrdinaryUser(whyNot)) {
        WriteWhole(fd, kNotDroppedMark + whyNot);
        ::_exit(0);
    }
    try {
        step();
    } catch (const std::exception &error) {
        WriteWhole(fd, error.what());
    } catch (...) {
        WriteWhole(fd, "unknown exception");
    }
    ::_exit(0);
}

} // namespace

bool DropToOrdinaryUser(std::string &whyNot)
{
    if (::unshare(CLONE_NEWUSER) != 0) {
        whyNot = std::string("cannot make a user namespace: ") + std::strerror(errno);
        return false;
    }
    return true;
}

OrdinaryUserRun RunAsOrdinaryUser(const std::function<void()> &step)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {false, std::string("pipe: ") + std::strerror(errno), {}};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {false, std::string("fork: ") + std::strerror(errno), {}};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        RunChild(pipeEnds[1], step);
    }
    ::close(pipeEnds[1]);
    // The pipe is drained before waitpid, so a child with a long report never blocks on a full
    // pipe while the parent waits.
    const std::string report = ReadToEnd(pipeEnds[0]);
    ::close(pipeEnds[0]);
    int status = 0;
    // Retries the wait when a signal interrupts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    // A killed child still counts as dropped, and whatever it wrote goes after the prefix in
    // error.
    if (!WIFEXITED(status))
        return {true, {}, "the child ended abnormally: " + report};
    if (!report.empty() && report.front() == kNotDroppedMark)
        return {false, report.substr(1), {}};
    return {true, {}, report};
}

} // namespace kyr::test
