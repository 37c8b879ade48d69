#pragma once

// Shared start of every fuzz target: an offscreen Qt application (fonts and
// text metrics need one) with settings and data in a temporary folder.

#include <cstddef>
#include <cstdint>
#include <string>

void fuzzSetUpApplication();

// The input as a text: it ends at the first zero byte, as a C string would.
std::string fuzzText(const uint8_t* data, size_t size);
