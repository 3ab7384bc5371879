// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The passes of a run grouped by where they fall on the device: passes 0 .. n-1
// whose key (a device column or row, say) never decreases or never increases
// with the pass, split into the maximal groups of consecutive passes with one
// key. A dense run has thousands of passes and a few hundred groups; finding
// each group costs a few evaluations of the key, not one per pass.
namespace graph {

// Calls group(first, last, key) for each group in order. `key(pass)` must be
// monotonic in the pass and cheap; it is asked about each pass at most a few
// times, and about a group of n passes some 2 log2(n) times at worst.
template <typename Key, typename Group>
void forEachPassGroup(long passes, Key key, Group group)
{
    long first = 0;
    long previousSize = 1;
    while (first < passes) {
        const auto k = key(first);
        // The last pass with key k: first guess that this group is as large as
        // the one before (a dense run spreads its passes evenly), then step
        // away from the guess, doubling the step, until the group's end is
        // bracketed, then halve the bracket.
        long inside = first;   // known to have key k
        long beyond = passes;  // known not to, or the end
        const long guess = first + previousSize - 1;
        if (guess > first && guess < passes) {
            if (key(guess) == k) {
                inside = guess;
            } else {
                beyond = guess;
                for (long step = 1; beyond - step > inside; step *= 2) {
                    if (key(beyond - step) == k) {
                        inside = beyond - step;
                        break;
                    }
                    beyond -= step;
                }
            }
        }
        for (long step = 1; inside + step < beyond; step *= 2) {
            if (key(inside + step) != k) {
                beyond = inside + step;
                break;
            }
            inside += step;
        }
        while (beyond - inside > 1) {
            const long middle = inside + (beyond - inside) / 2;
            if (key(middle) == k)
                inside = middle;
            else
                beyond = middle;
        }
        group(first, inside, k);
        previousSize = inside - first + 1;
        first = inside + 1;
    }
}

}  // namespace graph
