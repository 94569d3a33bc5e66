#pragma once
// Reads the attributes of one library symbol.
#include <kvsettings/Export.h>

#include <map>
#include <string>

class KVSETTINGS_API ISymbolAttributeReader {
 public:
  using Attributes = std::map<std::string, std::string>;  // attribute name -> value

  // Adds the symbol's attributes to `attributes`; false for an unknown symbol.
  virtual bool ReadSymbolAttributes(const std::string& library, const std::string& symbol,
                                    Attributes& attributes) = 0;

 protected:
  ~ISymbolAttributeReader() = default;
};
