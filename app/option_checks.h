#pragma once

#include <CLI/CLI.hpp>

// Checks of command-line values that CLI11's own validators let through.

// A finite number from `min` to `max`; CLI::Range passes a NaN, which
// compares false both ways.
CLI::Validator finiteNumber(double min, double max);

// A decimal whole number from 0 to 2^64 - 1: no sign, no blank, nothing else.
// The value is handed on in plain decimal, so no leading zero reads as octal.
CLI::Validator unsignedWholeNumber();

// Any text but an empty one.
CLI::Validator nonEmpty(const std::string& what);
