/*
 * Builds one-line text forms of the advertising errors and responses.
 */
#include "platform/sdk/AdTypes.h"

std::string AdError::toString() const { return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain; }

std::string ResponseInfo::toString() const {
    return "Response ID: " + responseId + ", Adapter: " + adapterClassName + ", Ad unit: " + adUnitId;
}

std::string LoadAdError::toString() const {
    std::string text = AdError::toString();
    // Of the network's own load errors only no-fill carries a response; the others end after the
    // domain.
    if (!responseInfo.responseId.empty()) text += ", Response: {" + responseInfo.toString() + "}";
    return text;
}
