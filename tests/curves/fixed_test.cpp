#include "curves_fixture.hpp"
