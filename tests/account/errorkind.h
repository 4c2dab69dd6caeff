#pragma once

#include <QMetaType>

#include "account/apiclient.h"

// A failed request's kind as a column of test data, declared once for the
// folder's tests: they compile in batches, where a second declaration clashes.
Q_DECLARE_METATYPE(ApiClient::Error::Kind)
