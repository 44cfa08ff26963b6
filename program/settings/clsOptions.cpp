#include "clsOptions.h"

clsOptions g_Options;
