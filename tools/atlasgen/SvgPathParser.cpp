/*
 * Turns path text into absolute Move, Line, Cubic and Close steps. Read walks the text once with a
 * single cursor and calls ReadCommand for each letter and for each further set of numbers, since
 * the last letter stays in force. Moves, lines and curves end in Moved, which stores the new point
 * and the last control point; relative coordinates and the smooth curves are worked out from
 * these. Bad input throws, so no partial result gets out.
 */
#include "atlasgen/SvgPathParser.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace AtlasGen {

namespace {

// Good for one Read, which moves the steps out; the text is only viewed and must outlive the
// reader.
class PathReader {
public:
    explicit PathReader(std::string_view data) : mData(data) {}

    std::vector<PathStep> Read() {
        SkipSeparators();
        while (mAt < mData.size()) {
            const char c = mData[mAt];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                mCommand = c;
                ++mAt;
            } else if (mCommand == 0) {
                Fail("a path must begin with a command");
            }
            ReadCommand();
            SkipSeparators();
        }
        return std::move(mSteps);
    }

private:
    void ReadCommand() {
        const bool relative = std::islower(static_cast<unsigned char>(mCommand)) != 0;
        // The base is fixed before any number is read, so in a relative cubic all three points
        // count from the curve's start and not from each other.
        const double baseX = relative ? mX : 0, baseY = relative ? mY : 0;
        switch (std::toupper(static_cast<unsigned char>(mCommand))) {
            case 'M': {
                const double x = baseX + Number(), y = baseY + Number();
                Add(PathStep::Op::Move, {x, y});
                // Z returns here, and relative commands following it start from this point.
                mStartX = x;
                mStartY = y;
                // Further pairs after a move are lines.
                mCommand = relative ? 'l' : 'L';
                break;
            }
            case 'L': {
                const double x = baseX + Number(), y = baseY + Number();
                Add(PathStep::Op::Line, {x, y});
                break;
            }
            case 'H': Add(PathStep::Op::Line, {baseX + Number(), mY}); break;
            case 'V': Add(PathStep::Op::Line, {mX, baseY + Number()}); break;
            case 'C': {
                const double c1x = baseX + Number(), c1y = baseY + Number();
                const double c2x = baseX + Number(), c2y = baseY + Number();
                const double x = baseX + Number(), y = baseY + Number();
                Cubic(c1x, c1y, c2x, c2y, x, y);
                break;
            }
            case 'S': {
                // S is recorded as kind C too, so a chain of S commands keeps mirroring.
                const auto [c1x, c1y] = Reflected('C');
                const double c2x = baseX + Number(), c2y = baseY + Number();
                const double x = baseX + Number(), y = baseY + Number();
                Cubic(c1x, c1y, c2x, c2y, x, y);
                break;
            }
            case 'Q': {
                const double qx = baseX + Number(), qy = baseY + Number();
                const double x = baseX + Number(), y = baseY + Number();
                Quadratic(qx, qy, x, y);
                break;
            }
            case 'T': {
                const auto [qx, qy] = Reflected('Q');
                const double x = baseX + Number(), y = baseY + Number();
                Quadratic(qx, qy, x, y);
                break;
            }
            case 'Z':
                mSteps.push_back({PathStep::Op::Close, {}});
                mX = mStartX;
                mY = mStartY;
                mLastKind = 'Z';
                // A number right after Z has no command to belong to.
                mCommand = 0;
                break;
            default: Fail(std::string("unsupported path command '") + mCommand + "'");
        }
    }

    // The control point mirrored through the current point when the previous
    // step was a curve of that kind, else the current point itself.
    std::pair<double, double> Reflected(char kind) const {
        if (mLastKind != kind) return {mX, mY};
        // With the current point at (10, 10) and the last control point at (8, 6), the result is
        // (12, 14).
        return {2 * mX - mControlX, 2 * mY - mControlY};
    }

    void Cubic(double c1x, double c1y, double c2x, double c2y, double x, double y) {
        mSteps.push_back({PathStep::Op::Cubic, {c1x, c1y, c2x, c2y, x, y}});
        Moved(x, y, 'C', c2x, c2y);
    }

    // Each cubic control point lies two thirds of the way from its end point to the quadratic one:
    // from (0, 0) by (3, 3) to (6, 0) they are (2, 2) and (4, 2).
    void Quadratic(double qx, double qy, double x, double y) {
        // The cubic curve with the same shape as the quadratic one.
        const double c1x = mX + 2.0 / 3.0 * (qx - mX), c1y = mY + 2.0 / 3.0 * (qy - mY);
        const double c2x = x + 2.0 / 3.0 * (qx - x), c2y = y + 2.0 / 3.0 * (qy - y);
        mSteps.push_back({PathStep::Op::Cubic, {c1x, c1y, c2x, c2y, x, y}});
        // Keeps the quadratic control point and not a cubic one, as a following T mirrors it.
        Moved(x, y, 'Q', qx, qy);
    }

    void Add(PathStep::Op op, std::array<double, 2> point) {
        mSteps.push_back({op, {point[0], point[1]}});
        // Kind L matches neither curve, so a smooth curve after a line or move takes the current
        // point as its control point.
        Moved(point[0], point[1], 'L', point[0], point[1]);
    }

    void Moved(double x, double y, char kind, double controlX, double controlY) {
        mX = x;
        mY = y;
        mLastKind = kind;
        mControlX = controlX;
        mControlY = controlY;
    }

    // from_chars ignores the locale and stops at the first character that cannot belong to the
    // number, so 10-5 reads as 10 and then -5 without a separator.
    double Number() {
        SkipSeparators();
        if (mAt >= mData.size()) Fail(std::string("command '") + mCommand + "' needs more numbers");
        size_t start = mAt;
        if (mData[start] == '+') ++start;  // from_chars reads no plus sign
        double value = 0;
        const char* first = mData.data() + start;
        const char* last = mData.data() + mData.size();
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end == first)
            Fail(std::string("expected a number for command '") + mCommand + "'");
        // Moved only on success, so a failure names the place where the bad number starts.
        mAt = static_cast<size_t>(end - mData.data());
        return value;
    }

    void SkipSeparators() {
        while (mAt < mData.size() && (std::isspace(static_cast<unsigned char>(mData[mAt])) || mData[mAt] == ','))
            ++mAt;
    }

    [[noreturn]] void Fail(const std::string& message) const {
        throw std::invalid_argument(message + " at character " + std::to_string(mAt));
    }

    std::string_view mData;
    size_t mAt = 0;
    char mCommand = 0;
    char mLastKind = 0;
    double mX = 0, mY = 0, mStartX = 0, mStartY = 0, mControlX = 0, mControlY = 0;
    std::vector<PathStep> mSteps;
};

}  // namespace

std::vector<PathStep> SvgPathParser::Parse(std::string_view data) {
    std::vector<PathStep> steps = PathReader(data).Read();
    // Text of nothing but separators yields no steps.
    if (steps.empty()) throw std::invalid_argument("the path is empty");
    return steps;
}

}  // namespace AtlasGen
