#pragma once

#include <QString>

#include <cups/cups.h>

// The printing system's client library, opened on first use rather than linked: a start that
// prints nothing does not pay for linking it and the libraries it brings.
struct CupsClient
{
#define RALLYON_CUPS_CALLS(X) \
    X(pwgMediaForPWG) X(cupsAddOption) X(cupsCancelJob2) X(cupsCopyDestInfo) X(cupsCreateJob) X(cupsEncryption) \
    X(cupsFindDestDefault) X(cupsFindDestSupported) X(cupsFinishDocument) X(cupsFreeDestInfo) \
    X(cupsFreeDests) X(cupsFreeJobs) X(cupsFreeOptions) X(cupsGetDestMediaByIndex) X(cupsGetDestMediaCount) \
    X(cupsGetDests2) X(cupsGetJobs2) X(cupsGetNamedDest) X(cupsGetOption) X(cupsLastError) \
    X(cupsLastErrorString) X(cupsLocalizeDestMedia) X(cupsLocalizeDestValue) X(cupsPrintFile2) X(cupsServer) \
    X(cupsStartDocument) X(cupsWriteRequestData) X(httpClose) X(httpConnect2) X(ippAttributeString) \
    X(ippGetCount) X(ippGetInteger) X(ippGetRange) X(ippGetResolution) X(ippGetString) X(ippGetValueTag) \
    X(ippPort)
#define RALLYON_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    RALLYON_CUPS_CALLS(RALLYON_CUPS_MEMBER)
#undef RALLYON_CUPS_MEMBER

    // The loaded library; null (with the reason in *error) when it or one of its calls is missing.
    static const CupsClient* get(QString* error = nullptr);
};
