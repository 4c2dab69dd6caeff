#pragma once

#include "storage/epgprogrammerow.h"
