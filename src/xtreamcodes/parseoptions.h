#pragma once

#include <cstdint>

namespace xtreamcodes {

// How strictly a reply is mapped: lenient collects every irregularity as an
// issue and goes on, strict fails the parse at the first one. Only 1 is strict.
enum class ParseMode : std::int32_t {
    Lenient = 0,
    Strict = 1,
};

// Where a reply body is parsed. Any value other than 1 and 2 parses inline.
enum class ParseDispatch : std::int32_t {
    Inline = 0,
    BySize = 1,
    ThreadPool = 2,
};

// Parse settings copied by value into every request.
struct ParseOptions {
    ParseMode mode = ParseMode::Lenient;
    ParseDispatch dispatch = ParseDispatch::BySize;
    std::int32_t jsonInlineLimit = 131072;
    std::int32_t xmlInlineLimit = 98304;

    bool isStrict() const { return mode == ParseMode::Strict; }
};

} // namespace xtreamcodes
