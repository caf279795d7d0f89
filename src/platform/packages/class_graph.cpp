// Class references, cycles, behaviours and object counts; see class_graph.h. Walks are
// iterative: a long chain of classes must not exhaust the stack.
#include "platform/packages/class_graph.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/packages/behaviour_registry.h"

namespace qv::packages {
namespace {

// One entry per placement, duplicates included. The pointers aim into the symbol's own placements,
// so the symbol must stay alive and unchanged while they are used.
std::vector<const std::string*> classRefs(const display::Symbol& s) {
    std::vector<const std::string*> refs;
    for (const display::Placement& p : s.placements) {
        if (const auto* ref = std::get_if<display::ClassRef>(&p.content)) refs.push_back(&ref->className);
    }
    return refs;
}

// Classes of `classes` in an order where each comes after every class it places, or the
// cycle found, as "A -> B -> A".
Result<std::vector<std::string>> dependencyOrder(const SymbolMap& classes) {
    // None is a class not reached yet, Open one whose frame is still on the stack, Done one
    // already written to the order. Meeting an Open class again is what reveals a cycle.
    enum class Mark { None, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> order;
    for (const auto& [root, unused] : classes) {
        if (marks[root] == Mark::Done) continue;
        // Stands in for one level of recursion: `next` remembers which reference to look at when
        // the walk comes back to this class.
        struct Frame {
            const std::string* name;
            std::vector<const std::string*> refs;
            std::size_t next = 0;
        };
        std::vector<Frame> stack;
        stack.push_back({&root, classRefs(*classes.at(root))});
        marks[root] = Mark::Open;
        while (!stack.empty()) {
            Frame& top = stack.back();
            // All references are dealt with, so every class of the graph that this one places is
            // already in the order and it can follow them.
            if (top.next == top.refs.size()) {
                marks[*top.name] = Mark::Done;
                order.push_back(*top.name);
                stack.pop_back();
                continue;
            }
            // Advancing before the child is pushed makes the walk resume at the following
            // reference. The push below may also move the frames, so `top` must not be used after
            // it.
            const std::string* ref = top.refs[top.next++];
            const auto child = classes.find(*ref);
            if (child == classes.end()) continue;  // an import: outside this graph
            Mark& mark = marks[*ref];
            // An Open class has a frame on the stack, so the search finds it, and the frames from
            // there to the top are the cycle. With X placing A, A placing B and B placing A, the
            // stack is X, A, B; the text starts at A and reads "A -> B -> A", leaving X out.
            if (mark == Mark::Open) {
                std::string cycle;
                auto from = std::find_if(stack.begin(), stack.end(), [&](const Frame& f) { return *f.name == *ref; });
                for (; from != stack.end(); ++from) cycle += *from->name + " -> ";
                return Result<std::vector<std::string>>::fail(cycle + *ref);
            }
            // A Done class is skipped: it is in the order already, and walking it again would list
            // it twice and repeat its whole subtree.
            if (mark == Mark::None) {
                mark = Mark::Open;
                stack.push_back({&child->first, classRefs(*child->second)});
            }
        }
    }
    return Result<std::vector<std::string>>::ok(std::move(order));
}

}  // namespace

// Unknown behaviours and references are looked for class by class, in name order, and cycles only
// after that. The walk passes over names outside `classes`, so it would not notice a missing class
// itself.
std::optional<std::string> checkClassGraph(const SymbolMap& classes, const std::set<std::string>& imports,
                                           const BehaviourRegistry& behaviours) {
    for (const auto& [name, symbol] : classes) {
        if (!symbol->behaviour.empty() && !behaviours.has(symbol->behaviour)) {
            return "class '" + name + "' names the behaviour '" + symbol->behaviour + "', which the game does not have";
        }
        for (std::size_t i = 0; i < symbol->placements.size(); ++i) {
            const auto* ref = std::get_if<display::ClassRef>(&symbol->placements[i].content);
            if (ref && !classes.contains(ref->className) && !imports.contains(ref->className)) {
                return "class '" + name + "' places the class '" + ref->className + "' (placement " + std::to_string(i) +
                       "), which is neither in the package nor imported";
            }
        }
    }
    const auto order = dependencyOrder(classes);
    if (!order) return "classes place each other in a cycle: " + order.error();
    return std::nullopt;
}

Result<std::map<std::string, std::uint64_t>> countObjects(
    const SymbolMap& classes, const std::function<std::uint64_t(const std::string&)>& external, std::uint64_t limit) {
    using R = Result<std::map<std::string, std::uint64_t>>;
    const auto order = dependencyOrder(classes);
    if (!order) return R::fail("classes place each other in a cycle: " + order.error());
    std::map<std::string, std::uint64_t> counts;
    // Placed classes come first in this order, so their totals are ready when needed. A name
    // without a total here is therefore outside `classes`, and `external` has to answer for it.
    for (const std::string& name : *order) {
        // Starts at one for the instance itself; a placement that holds no class adds one more,
        // and a placed class adds its whole total.
        std::uint64_t total = 1;
        for (const display::Placement& p : classes.at(name)->placements) {
            std::uint64_t add = 1;
            if (const auto* ref = std::get_if<display::ClassRef>(&p.content)) {
                const auto it = counts.find(ref->className);
                add = it != counts.end() ? it->second : external(ref->className);
            }
            // With a limit of 10, a class of four plain placements counts 5. A class placing it
            // twice reaches 1 + 5 + 5 = 11, which is limit + 1 and fails below; a third placement
            // would leave the total at 11.
            total = std::min(total + add, limit + 1);  // saturates: the sum may not wrap
        }
        // Checked per class, so the message names the first class in dependency order that goes
        // over, not an outer class that merely contains it.
        if (total > limit) {
            return R::fail("an instance of class '" + name + "' would create more than " + std::to_string(limit) +
                           " display objects");
        }
        counts[name] = total;
    }
    return R::ok(std::move(counts));
}

}  // namespace qv::packages
