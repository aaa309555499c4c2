#pragma once
// The whole database layer: DBEngine, Database, Recordset, Field, Value, Error.
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"
