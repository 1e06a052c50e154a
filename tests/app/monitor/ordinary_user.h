#pragma once

#include <functional>
#include <string>

namespace kyr::test {

// What a step run as an ordinary user did.
struct OrdinaryUserRun
{
    // The child gave up root's rights; whyNot says why it could not otherwise.
    bool dropped = false;
    std::string whyNot;
    // The text of the error the step raised, empty when it ran through.
    std::string error;
};

// Runs step in a child process with no more rights over the files than an ordinary user has.
// The tests run as root, who may write any file whatever its mode. The child moves into a user
// namespace of its own, where it keeps the files' owner but none of root's privileges, so the
// permission bits apply to it as they would to the user who owns the files.
OrdinaryUserRun RunAsOrdinaryUser(const std::function<void()> &step);

// Gives up root's privileges over files in this process for good; true when that worked.
// For children of a test, which start as root.
bool DropToOrdinaryUser(std::string &whyNot);

} // namespace kyr::test
