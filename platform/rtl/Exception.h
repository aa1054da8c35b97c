#pragma once

#include "rtl/AnsiString.h"
#include "rtl/RtlExport.h"

#include <exception>
#include <string>

// Root of the platform's errors. The message is Windows-1252 text, as the
// till shows it; what() gives the same text as UTF-8 for C++ handlers and logs.
// Every subclass is exported (see RtlExport.h) and names itself in ClassName().
class RTL_API Exception : public std::exception {
 public:
  explicit Exception(const AnsiString& message);
  ~Exception() override;

  const AnsiString& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }
  virtual const char* ClassName() const noexcept;

 private:
  AnsiString message_;
  std::string utf8_;
};
