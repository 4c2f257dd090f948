// A fresh in-memory store and a fixed local second for the home-stage rules.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Clock.h"
#include "io/KeyValueStore.h"

namespace glintvale::stage::testing {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.open(":memory:");
        ASSERT_TRUE(store.isOpen());
    }
    gv::KeyValueStore store;
};

// Seconds of a local date and time, "YYYY-MM-DD HH:MM:SS".
inline int localSecond(const std::string& text) {
    const auto seconds = gv::Clock::parseLocalTime(text);
    EXPECT_TRUE(seconds.has_value()) << text;
    return static_cast<int>(seconds.value_or(0));
}

}  // namespace glintvale::stage::testing
