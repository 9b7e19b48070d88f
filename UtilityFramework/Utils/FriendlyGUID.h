// Short identifiers from the clock or from random draws (through Engine::Random), in lower-case
// hexadecimal or a file-name-safe Base64.
#pragma once

#include <string>

class FriendlyGUID {
 public:
  // The current local time in ticks since the year 1, without leading zeros.
  static std::string NewId_FromTicks();
  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" (a random, version 4 identifier).
  static std::string NewId_FromGuid();
  // The first 15 characters of the Base64 of the identifier's 16 bytes, "/" as "_" and "+" as "-".
  static std::string NewId_FromGuidBase64();
  // The first 15 of the identifier's 32 hexadecimal digits.
  static std::string NewId_FromGuidShorted();
  // A draw from 0 up to, not including, 0x7fffffff.
  static std::string NewId_FromRandomInt();
  static std::string NewId_FromRandomLong();
  // Two such draws joined.
  static std::string NewId_FromRandomDoubleLong();
};
