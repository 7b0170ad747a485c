/*
 * Gives every caller the one ToolFields, built on first call.
 */
#include "tools/kit/tool_fields.h"

namespace tools {

ToolFields& toolFields()
{
    static ToolFields fields;
    return fields;
}

} // namespace tools
