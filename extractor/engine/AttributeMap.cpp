/*
 * Each row pairs a tagged value name read from the file with the element name and type label that
 * core_attribute_list uses for it. writeCoreList skips rows that have an empty field, so the blank
 * rows fill the table up to kAttributeMapRows without writing anything.
 */
#include "AttributeMap.h"

const char kMetaTypeName[] = "_META_META Type";
const char kMetaSubTypeName[] = "_META_META Sub-type";

// For example, "_META_ID" with value 7 becomes <id type="ID" value="7"/>.
const AttributeMapRow AttributeMap[kAttributeMapRows] = {
    {"_META_ID", "id", "ID"},
    {"_META_META Name", "name", "META Name"},
    {kMetaTypeName, "type", "META Type"},
    {kMetaSubTypeName, "sub-type", "META Sub-type"},
    {"_META_MIME Type", "MIME-type", "MIME Type"},
    {"_META_File Location", "locator", "File Location"},
    {"_META_Native Application", "native", "Native Application"},
    {"_META_Created by", "created_by", "Created by"},
    {"_META_Created on", "created_on", "Created on"},
    {"_META_Modified by", "modified_by", "Modified by"},
    {"_META_Modified on", "modified_on", "Modified on"},
    {"_META_Modified from", "modified_from", "Modified from"},
    {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""},
    {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""},
    {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""},
};
