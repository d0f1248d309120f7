#pragma once

#include <cstdint>
#include <vector>

// The specification bars of one vehicle or character: one percentage a bar.
struct Specification {
    std::vector<std::int32_t> Values;
};
