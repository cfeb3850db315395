// The plain values the advertising SDK hands over: request, errors, response
// information, paid value, reward and the initialisation status, with their text forms.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// A default request: no targeting, no extras.
struct AdRequest {};

// Why an advertisement failed to open.
struct AdError {
    int code = 0;
    std::string message;
    std::string domain = "com.buttonrush.ads";
    std::string toString() const;
};

// What the network answered for one request.
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    std::string adUnitId;
    std::string toString() const;
};

// Why a load brought no advertisement. The codes are the usual ones of mobile
// advertising networks.
struct LoadAdError : AdError {
    static constexpr int kInternalError = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;
    ResponseInfo responseInfo;
    std::string toString() const;
};

// The estimated earning of an impression, in micros of the currency.
struct AdValue {
    int64_t value = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State state = State::NotReady;
    std::string description;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};
