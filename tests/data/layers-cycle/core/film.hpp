// The core reaching up: the cycle the check must find.
#include "app/main.hpp"
