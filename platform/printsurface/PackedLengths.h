#pragma once
// Lengths in twips kept in four bytes each, read back to the bit: a float when that holds the length
// exactly (lengths built from font advances, multiples of 1/64 twip, and whole twips always are), else
// a NaN whose payload indexes the few exact values kept beside them.

#include <QtGlobal>
#include <vector>

namespace platform {

class PackedLengths {
public:
    using Packed = quint32;

    Packed Pack(double twips);
    double Unpack(Packed packed) const;
    void Squeeze();

private:
    std::vector<double> m_exact;
};

} // namespace platform
