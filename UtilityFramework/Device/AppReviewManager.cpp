/*
 * Passes the request on to the shared rating helper.
 */
#include "UtilityFramework/Device/AppReviewManager.h"

#include "UtilityFramework/Utils/Utility.h"

void AppReviewManager::DirectlyOpen(std::string_view /*appStoreId*/) { Utility::Rate(); }
