// The toolpath keeps the host's metres; the path and the program speak millimetres.
#pragma once

constexpr double millimetresPerMetre = 1000.0;
