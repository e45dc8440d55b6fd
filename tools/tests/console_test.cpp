// SPDX-License-Identifier: MIT
#include "shared/console.hpp"

#include "fake_write.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tools {
namespace {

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

// A program may be started with no words at all, argv[0] included; argv is
// then one null pointer, and on Linux the environment follows it. None of
// it is an argument.
TEST(SplitArguments, ReadsNoWordWhereThereIsNone) {
    char const* argv[] = {nullptr, "HOME=/root", "PATH=/bin", nullptr};
    arguments const a = split_arguments(0, argv);
    EXPECT_EQ(a.count, 0U);
    EXPECT_EQ(a.first, "");
    EXPECT_EQ(a.second, "");
}

class ConsoleTest : public ::testing::Test {
protected:
    output_port port = testing::fresh_fake();
};

TEST_F(ConsoleTest, WritesEachLineWithCrLfInOneWrite) {
    console out{1, port};
    out.line({"ab", "", "cd"});
    out.line();
    out.line("e");
    EXPECT_EQ(testing::fake().taken, "abcd\r\n\r\ne\r\n");
    EXPECT_EQ(testing::fake().calls, 3);
    EXPECT_EQ(out.exit_status(), 0);
}

TEST_F(ConsoleTest, LineHoldsAtMost255BytesBeforeCrLf) {
    console out{1, port};
    std::string const long_piece(200, 'x');
    out.line({long_piece, long_piece});
    EXPECT_EQ(testing::fake().taken, std::string(255, 'x') + "\r\n");
}

TEST_F(ConsoleTest, RefusedWriteReportsItsNumberAndLocationThenStops) {
    testing::fake().script[3] = {.error = platform::device_full};
    console out{1, port};
    out.line("one");
    out.line("two");
    out.line("three");
    out.line("four");
    EXPECT_EQ(testing::fake().taken, "one\r\ntwo\r\nRuntime error 028 at 0001:0003.\r\n");
    EXPECT_EQ(out.exit_status(), platform::device_full);
}

// Only an interrupted write is tried again; any other refusal ends the
// report at once.
TEST_F(ConsoleTest, RefusedWriteIsNotRepeated) {
    const struct {
        int error;
        char const* line;
    } kCases[] = {
        {1, "Runtime error 001 at 0001:0001.\r\n"},  // EPERM
        {platform::io_error, "Runtime error 005 at 0001:0001.\r\n"},
        {11, "Runtime error 011 at 0001:0001.\r\n"},  // EAGAIN on Linux
        {platform::broken_pipe, "Runtime error 032 at 0001:0001.\r\n"},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.error);
        port = testing::fresh_fake();
        testing::fake().script[1] = {.error = c.error};
        console out{1, port};
        out.line("x");
        EXPECT_EQ(testing::fake().taken, c.line);
        EXPECT_EQ(testing::fake().calls, 2);  // the refused line and the report
        EXPECT_EQ(out.exit_status(), c.error);
    }
}

TEST_F(ConsoleTest, InterruptedWriteIsRepeated) {
    testing::fake().script[1] = {.error = platform::interrupted};
    testing::fake().script[2] = {.error = platform::interrupted};
    testing::fake().regular_file = true;
    console out{1, port};
    out.line("x");
    EXPECT_EQ(testing::fake().taken, "x\r\n");
    EXPECT_EQ(out.exit_status(), 0);
}

TEST_F(ConsoleTest, LocationIsProgramAndLineInUpperCaseHex) {
    testing::fake().script[13] = {.error = platform::broken_pipe};
    console out{0xAB, port};
    for (int i = 0; i < 15; ++i) out.line("x");
    std::string expected;
    for (int i = 0; i < 12; ++i) expected += "x\r\n";
    expected += "Runtime error 032 at 00AB:000D.\r\n";
    EXPECT_EQ(testing::fake().taken, expected);
    EXPECT_EQ(out.exit_status(), platform::broken_pipe);
}

TEST_F(ConsoleTest, ShortWriteToRegularFileFailsWith101AndDropsTheRest) {
    testing::fake().script[2] = {.most = 3};
    testing::fake().regular_file = true;
    console out{2, port};
    out.line("first");
    out.line("second");
    out.line("third");
    EXPECT_EQ(testing::fake().taken, "first\r\nsecRuntime error 101 at 0002:0002.\r\n");
    EXPECT_EQ(out.exit_status(), 101);
}

TEST_F(ConsoleTest, ShortWriteToDeviceWritesTheRest) {
    testing::fake().script[2] = {.most = 3};
    testing::fake().script[3] = {.most = 1};
    console out{1, port};
    out.line("first");
    out.line("second");
    out.line("third");
    EXPECT_EQ(testing::fake().taken, "first\r\nsecond\r\nthird\r\n");
    EXPECT_EQ(out.exit_status(), 0);
}

// A write that leaves just the last byte of the line, the LF: the rest of
// the line is still the rest, however short.
TEST_F(ConsoleTest, ShortWriteToDeviceThatLeavesOneByteWritesIt) {
    std::string const longest(255, 'x');
    std::string_view const kLines[] = {"", "x", "abc", longest};
    for (std::string_view const text : kLines) {
        SCOPED_TRACE(text.size());
        port = testing::fresh_fake();
        std::size_t const line_length = text.size() + 2;
        testing::fake().script[1] = {.most = line_length - 1};
        console out{1, port};
        out.line(text);
        out.line("next");
        EXPECT_EQ(testing::fake().taken, std::string(text) + "\r\nnext\r\n");
        EXPECT_EQ(testing::fake().calls, 3);  // the line in two writes, then the next line
        EXPECT_EQ(out.exit_status(), 0);
    }
}

TEST_F(ConsoleTest, ShortWriteToRegularFileByOneByteFails) {
    testing::fake().script[1] = {.most = 4};
    testing::fake().regular_file = true;
    console out{1, port};
    out.line("abc");
    EXPECT_EQ(testing::fake().taken, "abc\rRuntime error 101 at 0001:0001.\r\n");
    EXPECT_EQ(out.exit_status(), 101);
}

TEST_F(ConsoleTest, WriteThatTakesNothingFails) {
    testing::fake().script[1] = {.most = 0};
    console out{3, port};
    out.line("x");
    EXPECT_EQ(testing::fake().taken, "Runtime error 101 at 0003:0001.\r\n");
    EXPECT_EQ(out.exit_status(), 101);
}

TEST_F(ConsoleTest, ErrorNumbersPastThreeDigitsAreWrittenWhole) {
    testing::fake().script[1] = {.error = 1234};
    console out{1, port};
    out.line("x");
    EXPECT_EQ(testing::fake().taken, "Runtime error 1234 at 0001:0001.\r\n");
}

// The fake output's own bounds, which keep a console that writes for ever
// from filling the memory: past them every write is refused, once with a
// failure of the test, and only the start of what was taken is kept.
TEST_F(ConsoleTest, FakeOutputRefusesPastItsBoundsAndFailsTheTest) {
    std::string const longest(255, 'x');
    const struct {
        std::string_view text;
        int lines_taken;
    } kCases[] = {
        {"x", testing::most_fake_calls},  // 3 bytes a line: the bound on calls comes first
        {longest, 255},                   // 255 lines of 257 bytes fit in 64 KiB, a 256th does not
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.text.size());
        port = testing::fresh_fake();
        console out{1, port};
        EXPECT_NONFATAL_FAILURE(for (int i = 0; i < c.lines_taken + 2; ++i) out.line(c.text),
                                "went on writing past");
        std::string taken;
        for (int i = 0; i < c.lines_taken; ++i) taken.append(c.text) += "\r\n";
        // The error line is refused too.
        EXPECT_EQ(testing::fake().taken, taken.substr(0, testing::fake_bytes_kept));
        EXPECT_EQ(testing::fake().calls, c.lines_taken + 2);
        EXPECT_TRUE(testing::fake().overrun);
        EXPECT_EQ(out.exit_status(), platform::io_error);
    }
}

}  // namespace
}  // namespace tools
