#include "storage/playlistdb.h"
