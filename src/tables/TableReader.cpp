/*
 * Decodes tagged binary values from memory or a seekable stream, both hidden behind one shared
 * source that holds the single read position. Data access passes two checks: the reader's own
 * bound, which a nested record sets for itself, and then the real end of the data. Numbers are
 * assembled in ReadLittleEndian; strings go through UTF-8 repair and optional newline conversion.
 * After the header, a caller alternates ReadTag with the matching read, or with SkipFiled for an
 * unknown field, since a mismatch would leave the position inside a value.
 */
#include "tables/TableReader.h"

#include "tables/TableFormatError.h"

#include <bit>
#include <cstring>
#include <istream>
#include <limits>
#include <stdexcept>

namespace OrvaneTable {

// The bytes a reader and all its children share, with the one position they
// move together. Holds either a span of memory or a seekable stream.
struct TableByteSource {
    // Used only while stream is null. Neither the memory nor the stream is owned here, so
    // whichever was given must outlive the readers sharing this source.
    std::span<const std::uint8_t> bytes;
    std::istream* stream = nullptr;
    std::int64_t length = 0;
    std::int64_t position = 0;

    // A nested byte count may claim more than the data holds; reading or
    // skipping past the real end fails like any other out-of-bound access.
    void RequireAvailable(std::int64_t size) const {
        // The difference avoids overflow from adding size to position: with length 12 and position
        // 4, size 8 passes and 9 throws.
        if (size > length - position) throw TableFormatError(TableFormatError::OUT_OF_BOUND);
    }

    void Read(void* destination, std::int64_t size) {
        RequireAvailable(size);
        if (stream == nullptr) {
            std::memcpy(destination, bytes.data() + position, static_cast<std::size_t>(size));
        } else {
            stream->read(static_cast<char*>(destination), static_cast<std::streamsize>(size));
            // The length was measured once at construction, so a stream that later delivers fewer
            // bytes is caught here, before position moves.
            if (stream->gcount() != size) throw TableFormatError(TableFormatError::OUT_OF_BOUND);
        }
        position += size;
    }

    void Skip(std::int64_t size) {
        RequireAvailable(size);
        if (stream != nullptr) stream->seekg(static_cast<std::streamoff>(size), std::ios::cur);
        position += size;
    }
};

namespace {

// Measures the stream by seeking to its end and back. Length and position both count from the
// stream's beginning: a 100-byte stream handed over at offset 40 gets length 100 and position 40,
// leaving 60 bytes to read.
std::shared_ptr<TableByteSource> SourceOverStream(std::istream& stream) {
    auto source = std::make_shared<TableByteSource>();
    source->stream = &stream;
    const std::streamoff start = stream.tellg();
    stream.seekg(0, std::ios::end);
    const std::streamoff end = stream.tellg();
    stream.seekg(start, std::ios::beg);
    // tellg gives -1 on failure and a failed seek shows in the stream's state, so one test after
    // the last seek covers them all.
    if (start < 0 || end < 0 || !stream) throw std::invalid_argument("table stream is not seekable");
    source->length = end;
    source->position = start;
    return source;
}

std::shared_ptr<TableByteSource> SourceOverBytes(std::span<const std::uint8_t> bytes) {
    auto source = std::make_shared<TableByteSource>();
    source->bytes = bytes;
    source->length = static_cast<std::int64_t>(bytes.size());
    return source;
}

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence starting at text[index], or 0 when
// it is ill-formed. `consumed` receives how many bytes belong to the
// ill-formed prefix (its maximal subpart), which becomes one U+FFFD.
std::size_t WellFormedLength(std::string_view text, std::size_t index, std::size_t& consumed) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(index);
    std::size_t length = 0;
    // low and high limit the second byte only; later bytes use the full 0x80 to 0xBF. Raising low
    // after E0 or F0 rejects overlong encodings, and leads C0 and C1 are refused for the same
    // reason.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no UTF-16 surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        consumed = 1;
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const std::size_t at = index + k;
        const bool fits = at < text.size() && byte(at) >= (k == 1 ? low : 0x80) &&
                          byte(at) <= (k == 1 ? high : 0xBF);
        if (!fits) {
            // The k bytes matched so far become one replacement, and the byte that failed is
            // examined again as a new lead. E4 BD at the end of the text consumes 2; E0 80
            // consumes 1, and the 80 then gets its own replacement.
            consumed = k;
            return 0;
        }
    }
    return length;
}

// Each turn advances by at least one byte, so the loop ends on arbitrary input. The result can be
// longer than raw, since one bad byte becomes the three bytes of U+FFFD.
std::string DecodeUtf8Lossy(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    std::size_t index = 0;
    while (index < raw.size()) {
        std::size_t consumed = 0;
        const std::size_t length = WellFormedLength(raw, index, consumed);
        if (length > 0) {
            text.append(raw.substr(index, length));
            index += length;
        } else {
            text.append(REPLACEMENT_CHARACTER);
            index += consumed;
        }
    }
    return text;
}

std::string ConvertEscapedNewLines(const std::string& text) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text or precedes another character is copied. With two
        // backslashes before an n, the first is copied and the second joins the n as a newline.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            converted.push_back('\n');
            ++i;
        } else {
            converted.push_back(text[i]);
        }
    }
    return converted;
}

// Byte width of one value of a fixed-size type code; 0 for any other code.
std::int64_t FixedWidth(std::uint32_t typeCode) {
    switch (static_cast<FieldType>(typeCode)) {
    case FieldType::Bool:
        return 1;
    case FieldType::Int16:
    case FieldType::UInt16:
        return 2;
    case FieldType::Int32:
    case FieldType::UInt32:
    case FieldType::Float:
    case FieldType::Enum:
        return 4;
    case FieldType::Int64:
    case FieldType::UInt64:
    case FieldType::Double:
        return 8;
    default:
        return 0;
    }
}

}  // namespace

TableReader::TableReader(std::istream& stream) : mSource(SourceOverStream(stream)) {
    mBound = mSource->length;
}

TableReader::TableReader(std::istream& stream, std::int64_t bound)
    : mSource(SourceOverStream(stream)), mBound(bound) {}

TableReader::TableReader(std::span<const std::uint8_t> bytes) : mSource(SourceOverBytes(bytes)) {
    mBound = mSource->length;
}

TableReader::TableReader(std::span<const std::uint8_t> bytes, std::int64_t bound)
    : mSource(SourceOverBytes(bytes)), mBound(bound) {}

TableReader::TableReader(TableReader& parent, std::int64_t bound)
    : mSource(parent.mSource), mBound(bound), mConvertNewLine(parent.mConvertNewLine) {}

TableReader::~TableReader() = default;

std::int64_t TableReader::GetPosition() const { return mSource->position; }

// Position is shared, so a child can carry it past this reader's bound; the difference is then
// negative and even size 0 is refused.
bool TableReader::IsDataEnough(std::int64_t size) const {
    // Written as a difference so that a huge size cannot overflow.
    return size >= 0 && size <= mBound - mSource->position;
}

void TableReader::ValidateDataBound(std::int64_t size) const {
    if (!IsDataEnough(size)) throw TableFormatError(TableFormatError::OUT_OF_BOUND);
}

void TableReader::ConsumeData(std::int64_t size) {
    ValidateDataBound(size);
    mSource->Skip(size);
}

void TableReader::ReadBytes(void* destination, std::int64_t size) {
    ValidateDataBound(size);
    mSource->Read(destination, size);
}

// Builds the value by shifting, so the result does not depend on the host's byte order: bytes 34
// 12 give 0x0034 | 0x1200 = 0x1234. The work is done unsigned and cast to T at the end.
template <typename T>
T TableReader::ReadLittleEndian() {
    using Unsigned = std::make_unsigned_t<T>;
    std::uint8_t raw[sizeof(T)];
    ReadBytes(raw, sizeof(T));
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        value |= static_cast<Unsigned>(static_cast<Unsigned>(raw[i]) << (8 * i));
    }
    return static_cast<T>(value);
}

// The signature is stored like other strings, with a count in front, so a valid header takes 4 + 6
// + 4 = 14 bytes. A foreign file whose first four bytes form too large a count fails as
// OUT_OF_BOUND, not INVALID_FILE.
void TableReader::ReadHeader() {
    std::string signature;
    ReadString(signature);
    if (signature != FILE_SIGNATURE) throw TableFormatError(TableFormatError::INVALID_FILE);
    std::uint32_t version = 0;
    ReadUInt32(version);
    if (version != FileVersion) throw TableFormatError(TableFormatError::INVALID_VERSION);
}

bool TableReader::ReadTag(std::uint32_t& tag) {
    if (!IsDataEnough(4)) return false;
    ReadUInt32(tag);
    return true;
}

void TableReader::ReadInt16(std::int16_t& value) { value = ReadLittleEndian<std::int16_t>(); }
void TableReader::ReadInt32(std::int32_t& value) { value = ReadLittleEndian<std::int32_t>(); }
void TableReader::ReadInt64(std::int64_t& value) { value = ReadLittleEndian<std::int64_t>(); }
void TableReader::ReadUInt16(std::uint16_t& value) { value = ReadLittleEndian<std::uint16_t>(); }
void TableReader::ReadUInt32(std::uint32_t& value) { value = ReadLittleEndian<std::uint32_t>(); }
void TableReader::ReadUInt64(std::uint64_t& value) { value = ReadLittleEndian<std::uint64_t>(); }

void TableReader::ReadFloat(float& value) { value = std::bit_cast<float>(ReadLittleEndian<std::uint32_t>()); }

void TableReader::ReadDouble(double& value) { value = std::bit_cast<double>(ReadLittleEndian<std::uint64_t>()); }

void TableReader::ReadBool(bool& value) { value = ReadLittleEndian<std::uint8_t>() != 0; }

void TableReader::ReadString(std::string& value) {
    std::uint32_t size = 0;
    ReadUInt32(size);
    // Checked before allocating, so a corrupt count cannot ask for gigabytes.
    ValidateDataBound(size);
    // The bound itself can lie past the real data when a nested count overstates its record, so
    // the true end is checked too before allocating.
    mSource->RequireAvailable(size);
    std::string raw(size, '\0');
    ReadBytes(raw.data(), size);
    value = DecodeUtf8Lossy(raw);
    if (mConvertNewLine) value = ConvertEscapedNewLines(value);
}

void TableReader::SkipSized() {
    std::uint32_t size = 0;
    ReadUInt32(size);
    ConsumeData(size);
}

void TableReader::SkipValue(std::uint32_t typeCode) {
    if (typeCode == static_cast<std::uint32_t>(FieldType::String)) {
        SkipSized();
        return;
    }
    const std::int64_t width = FixedWidth(typeCode);
    // Without a known width the next tag cannot be located, so reading stops here.
    if (width == 0) throw TableFormatError(TableFormatError::INVALID_TAG_TYPE);
    ConsumeData(width);
}

void TableReader::SkipFiled(std::uint32_t tag) {
    const std::uint32_t typeCode = TagTypeCode(tag);
    const std::uint32_t structList = LIST_OFFSET + static_cast<std::uint32_t>(FieldType::Struct);
    if (typeCode == structList) {
        // Unlike lists of single values, a struct list puts its elements behind one tag: a count,
        // then that many blocks with their own byte counts.
        std::uint32_t count = 0;
        ReadUInt32(count);
        for (std::uint32_t i = 0; i < count; ++i) SkipSized();
    } else if (typeCode > LIST_OFFSET && typeCode < structList) {
        // A list of single values carries one element per tag.
        SkipValue(typeCode - LIST_OFFSET);
    } else if (typeCode == static_cast<std::uint32_t>(FieldType::Struct) || typeCode > LIST_OFFSET) {
        throw TableFormatError(TableFormatError::INVALID_TAG_TYPE);
    } else {
        SkipValue(typeCode);
    }
}

}  // namespace OrvaneTable
