#!/usr/bin/env python3
# Answers the two-colouring, matching and isomorphism questions with networkx, for the core's
# differential tests.
#   matching_networkx.py FILE
# FILE holds graphs in the format of course_networkx.py ("graph <n> <directed> <weighted>
# <start>", "edge <a> <b> <weight>" lines, "end"; the start is ignored). For each graph in order
# prints "graph <k>" (from 0), then
#   bipartite 0|1          (directions ignored)
#   size <edges of a maximum-cardinality matching>
#   weight <the largest total weight of a matching, edges of weight <= 0 left out; between two
#          vertices the heaviest edge counts>
#   isomorphic 0|1         (odd k only: whether graph k is isomorphic to graph k - 1, loops
#                           and parallel edges counted)
# and "end".
import sys
import networkx as nx


def read(path):
    graphs = []
    with open(path) as f:
        for line in f:
            words = line.split()
            if not words:
                continue
            if words[0] == "graph":
                n, directed, weighted, _ = map(int, words[1:])
                graphs.append((n, bool(directed), []))
            elif words[0] == "edge":
                graphs[-1][2].append(tuple(map(int, words[1:])))
    return graphs


def simple(n, edges):
    g = nx.Graph()
    g.add_nodes_from(range(1, n + 1))
    for a, b, w in edges:
        if a == b:
            continue
        if g.has_edge(a, b):
            g[a][b]["weight"] = max(g[a][b]["weight"], w)
        else:
            g.add_edge(a, b, weight=w)
    return g


def multi(n, directed, edges):
    g = nx.MultiDiGraph() if directed else nx.MultiGraph()
    g.add_nodes_from(range(1, n + 1))
    g.add_edges_from((a, b) for a, b, _ in edges)
    return g


def main():
    graphs = read(sys.argv[1])
    for k, (n, directed, edges) in enumerate(graphs):
        print("graph", k)
        g = simple(n, edges)
        print("bipartite", int(nx.is_bipartite(g)))
        print("size", len(nx.max_weight_matching(g, maxcardinality=True, weight=None)))
        positive = nx.Graph()
        positive.add_nodes_from(g)
        positive.add_edges_from((a, b, d) for a, b, d in g.edges(data=True) if d["weight"] > 0)
        m = nx.max_weight_matching(positive, weight="weight")
        print("weight", sum(positive[a][b]["weight"] for a, b in m))
        if k % 2 == 1:
            pn, pdirected, pedges = graphs[k - 1]
            print("isomorphic", int(pdirected == directed and nx.is_isomorphic(
                multi(pn, pdirected, pedges), multi(n, directed, edges))))
        print("end")


main()
