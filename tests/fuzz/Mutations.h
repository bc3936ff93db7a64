// Mutations of a document's text and of its stored bytes, as a hostile or unlucky user might
// hand them over: flipped bits, cut and repeated pieces, extreme numbers, deep nesting.
#pragma once

#include <random>
#include <string>

namespace Fuzz {

// One to four mutations of the text, chosen by the generator.
std::string mutate(std::string text, std::mt19937_64& random);

} // namespace Fuzz
