#include "platform/tests/graphics_fixture.h"
