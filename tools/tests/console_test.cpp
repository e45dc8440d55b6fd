#include "shared/console.hpp"

#include "fake_write.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tools {
namespace {

using testing::fake_write;
using testing::fresh_fake;

TEST(SplitArguments, SplitsTheJoinedCommandLineAtBytesUpTo32) {
    const struct {
        std::vector<char const*> words;  // after the program name
        std::size_t count;
        std::string_view first;
        std::string_view second;
    } kCases[] = {
        {{}, 0, "", ""},
        {{""}, 0, "", ""},
        {{"", "  ", "\t"}, 0, "", ""},
        {{"123"}, 1, "123", ""},
        {{"12 34"}, 2, "12", "34"},
        {{"  12\t\t34  "}, 2, "12", "34"},
        {{"a", "b", "c"}, 3, "a", "b"},
        {{"", "a", "", "b"}, 2, "a", "b"},
        {{"a\x01"
          "b\x1F"
          "c\x7F"},
         3,
         "a",
         "b"},  // controls separate, 127 does not
        {{"\x20"
          "x\x21"},
         1,
         "x!",
         ""},
        {{"\xE9t\xE9"}, 1, "\xE9t\xE9", ""},  // bytes above 127 are argument bytes
        {{"01/01/1970 12:00:00"}, 2, "01/01/1970", "12:00:00"},
    };
    for (auto const& c : kCases) {
        std::vector<char const*> argv{"program"};
        argv.insert(argv.end(), c.words.begin(), c.words.end());
        SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(c.words.begin(), c.words.end())));
        arguments const a = split_arguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(a.count, c.count);
        EXPECT_EQ(a.first, c.first);
        EXPECT_EQ(a.second, c.second);
    }
}

TEST(SplitArguments, ReadsArgumentsWhole) {
    std::string const long_word(1000, '7');
    char const* argv[] = {"program", long_word.c_str()};
    EXPECT_EQ(split_arguments(2, argv).first.size(), 1000U);
}

// Descriptors whose kind decides what a short write means.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        regular_file_ = std::tmpfile();
        ASSERT_NE(regular_file_, nullptr);
        device_ = ::open("/dev/null", O_WRONLY);
        ASSERT_GE(device_, 0);
        fresh_fake();
    }
    void TearDown() override {
        static_cast<void>(std::fclose(regular_file_));
        ::close(device_);
    }
    [[nodiscard]] int regular_file() const { return ::fileno(regular_file_); }
    [[nodiscard]] int device() const { return device_; }

private:
    std::FILE* regular_file_ = nullptr;
    int device_ = -1;
};

TEST_F(ConsoleTest, WritesEachLineWithCrLfInOneWrite) {
    console out{1, device(), fake_write};
    out.line({"ab", "", "cd"});
    out.line();
    out.line("e");
    EXPECT_EQ(testing::fake().taken, "abcd\r\n\r\ne\r\n");
    EXPECT_EQ(testing::fake().calls, 3);
    EXPECT_EQ(out.exit_status(), 0);
}

TEST_F(ConsoleTest, LineHoldsAtMost255BytesBeforeCrLf) {
    console out{1, device(), fake_write};
    std::string const long_piece(200, 'x');
    out.line({long_piece, long_piece});
    EXPECT_EQ(testing::fake().taken, std::string(255, 'x') + "\r\n");
}

TEST_F(ConsoleTest, RefusedWriteReportsErrnoAndLocationThenStops) {
    testing::fake().script[3] = {.error = ENOSPC};
    console out{1, device(), fake_write};
    out.line("one");
    out.line("two");
    out.line("three");
    out.line("four");
    EXPECT_EQ(testing::fake().taken, "one\r\ntwo\r\nRuntime error 028 at 0001:0003.\r\n");
    EXPECT_EQ(out.exit_status(), ENOSPC);
}

TEST_F(ConsoleTest, LocationIsProgramAndLineInUpperCaseHex) {
    testing::fake().script[13] = {.error = EPIPE};
    console out{0xAB, device(), fake_write};
    for (int i = 0; i < 15; ++i) out.line("x");
    std::string expected;
    for (int i = 0; i < 12; ++i) expected += "x\r\n";
    expected += "Runtime error 032 at 00AB:000D.\r\n";
    EXPECT_EQ(testing::fake().taken, expected);
    EXPECT_EQ(out.exit_status(), EPIPE);
}

TEST_F(ConsoleTest, ShortWriteToRegularFileFailsWith101AndDropsTheRest) {
    testing::fake().script[2] = {.most = 3};
    console out{2, regular_file(), fake_write};
    out.line("first");
    out.line("second");
    out.line("third");
    EXPECT_EQ(testing::fake().taken, "first\r\nsecRuntime error 101 at 0002:0002.\r\n");
    EXPECT_EQ(out.exit_status(), 101);
}

TEST_F(ConsoleTest, ShortWriteToDeviceWritesTheRest) {
    testing::fake().script[2] = {.most = 3};
    testing::fake().script[3] = {.most = 1};
    console out{1, device(), fake_write};
    out.line("first");
    out.line("second");
    out.line("third");
    EXPECT_EQ(testing::fake().taken, "first\r\nsecond\r\nthird\r\n");
    EXPECT_EQ(out.exit_status(), 0);
}

TEST_F(ConsoleTest, InterruptedWriteIsRepeated) {
    testing::fake().script[1] = {.error = EINTR};
    console out{1, regular_file(), fake_write};
    out.line("x");
    EXPECT_EQ(testing::fake().taken, "x\r\n");
    EXPECT_EQ(out.exit_status(), 0);
}

TEST_F(ConsoleTest, WriteThatTakesNothingFails) {
    testing::fake().script[1] = {.most = 0};
    console out{3, device(), fake_write};
    out.line("x");
    EXPECT_EQ(testing::fake().taken, "Runtime error 101 at 0003:0001.\r\n");
    EXPECT_EQ(out.exit_status(), 101);
}

TEST_F(ConsoleTest, ErrorNumbersPastThreeDigitsAreWrittenWhole) {
    testing::fake().script[1] = {.error = 1234};
    console out{1, device(), fake_write};
    out.line("x");
    EXPECT_EQ(testing::fake().taken, "Runtime error 1234 at 0001:0001.\r\n");
}

}  // namespace
}  // namespace tools
