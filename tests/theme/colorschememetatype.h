#pragma once

#include <QMetaType>

#include "theme/colorschemewatcher.h"

// The colour scheme as a column of test data, declared once for the folder's
// tests: they compile in batches, where a second declaration clashes.
Q_DECLARE_METATYPE(theme::ColorScheme)
