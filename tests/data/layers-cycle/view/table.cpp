#include "core/film.hpp"
