#include "view/table.hpp"
