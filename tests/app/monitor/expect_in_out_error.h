#pragma once

#include "platform/in_out_error.h"

#include <gtest/gtest.h>

#include <functional>

namespace kyr::test {

// Runs step and expects it to fail with the input/output error of the given text.
inline void ExpectInOutError(const std::function<void()> &step, const char *text)
{
    try {
        step();
        ADD_FAILURE() << "no error, expected \"" << text << '"';
    } catch (const EInOutError &error) {
        EXPECT_STREQ(error.what(), text);
    }
}

} // namespace kyr::test
