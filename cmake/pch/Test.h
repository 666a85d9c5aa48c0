// The outside headers of the test programs, compiled once per build (QX_PCH): the libraries'
// set and GoogleTest. GoogleMock and the JSON library stay out, as only some files use them.
#pragma once

#include <gtest/gtest.h>

#include "Library.h"
