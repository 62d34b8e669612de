#pragma once

namespace OrvaneTable {

class TableReader;

// A record that fills its own fields from a reader bounded to its bytes.
class ITableSerializable {
public:
    virtual ~ITableSerializable() = default;
    virtual void Deserialize(TableReader& reader) = 0;

protected:
    ITableSerializable() = default;
    ITableSerializable(const ITableSerializable&) = default;
    ITableSerializable(ITableSerializable&&) = default;
    ITableSerializable& operator=(const ITableSerializable&) = default;
    ITableSerializable& operator=(ITableSerializable&&) = default;
};

}  // namespace OrvaneTable
