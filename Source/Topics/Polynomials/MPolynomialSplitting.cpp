#include "Topics/Polynomials/MPolynomialSplitting.h"

#include <cmath>
#include <complex>
#include <cstdlib>

namespace {

using Wide = __int128;
using Complex = std::complex<double>;

constexpr int kMaxDegree = 12;

// Durand-Kerner iteration from the usual spiral of starting points.
std::vector<Complex> zerosOf(const std::vector<double>& f)
{
    const int n = static_cast<int>(f.size()) - 1;
    std::vector<Complex> z(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        z[static_cast<size_t>(k)] = std::pow(Complex(0.4, 0.9), k);
    auto value = [&](Complex x) {
        Complex v = 0;
        for (int k = n; k >= 0; --k)
            v = v * x + f[static_cast<size_t>(k)] / f.back();
        return v;
    };
    for (int round = 0; round < 500; ++round) {
        double change = 0;
        for (int i = 0; i < n; ++i) {
            Complex denominator = 1;
            for (int j = 0; j < n; ++j) {
                if (j != i)
                    denominator *= z[static_cast<size_t>(i)] - z[static_cast<size_t>(j)];
            }
            if (std::abs(denominator) < 1e-300)
                denominator = 1e-12;
            const Complex step = value(z[static_cast<size_t>(i)]) / denominator;
            z[static_cast<size_t>(i)] -= step;
            change = std::max(change, std::abs(step));
        }
        if (change < 1e-14)
            break;
    }
    return z;
}

// Exact division in integers; true when g divides f without remainder.
bool divides(const std::vector<Wide>& g, std::vector<Wide> f)
{
    const size_t m = g.size() - 1;
    for (size_t top = f.size() - 1; top >= m; --top) {
        if (f[top] % g[m] != 0)
            return false;
        const Wide q = f[top] / g[m];
        for (size_t k = 0; k <= m; ++k)
            f[top - m + k] -= q * g[k];
        if (top == m)
            break;
    }
    for (size_t k = 0; k < m; ++k) {
        if (f[k] != 0)
            return false;
    }
    return true;
}

// The monic polynomial of the chosen zeros, scaled by the smallest divisor of
// the leading coefficient that makes it integral; false when none does.
bool integerFactor(const std::vector<Complex>& zeros, unsigned mask, int lead, std::vector<Wide>& out)
{
    std::vector<Complex> p{1.0};
    for (size_t k = 0; k < zeros.size(); ++k) {
        if ((mask & (1u << k)) == 0)
            continue;
        std::vector<Complex> next(p.size() + 1, 0.0);
        for (size_t j = 0; j < p.size(); ++j) {
            next[j + 1] += p[j];
            next[j] -= p[j] * zeros[k];
        }
        p = next;
    }
    for (int l = 1; l <= std::abs(lead); ++l) {
        if (lead % l != 0)
            continue;
        out.assign(p.size(), 0);
        bool integral = true;
        for (size_t j = 0; j < p.size() && integral; ++j) {
            const Complex v = p[j] * static_cast<double>(l);
            const double rounded = std::round(v.real());
            integral =
                std::abs(v.imag()) < 1e-6 && std::abs(v.real() - rounded) < 1e-6 * (1 + std::abs(rounded));
            out[j] = static_cast<Wide>(rounded);
        }
        if (integral)
            return true;
    }
    return false;
}

} // namespace

bool splitsOverIntegers(const std::vector<int>& coefficients)
{
    std::vector<int> f(coefficients);
    while (!f.empty() && f.back() == 0)
        f.pop_back();
    const int n = static_cast<int>(f.size()) - 1;
    if (n < 2 || n > kMaxDegree)
        return false;
    if (f[0] == 0)
        return true;
    std::vector<double> real(f.begin(), f.end());
    const std::vector<Complex> zeros = zerosOf(real);
    const std::vector<Wide> exact(f.begin(), f.end());
    for (unsigned mask = 1; mask < (1u << n) - 1; ++mask) {
        const int size = __builtin_popcount(mask);
        if (2 * size > n)
            continue;
        std::vector<Wide> factor;
        if (integerFactor(zeros, mask, f.back(), factor) && divides(factor, exact))
            return true;
    }
    return false;
}
