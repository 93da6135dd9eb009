#!/usr/bin/env python3
"""networkx's side of the graph6 tests.

Reads FILE, one graph6 line each, and prints for each line what networkx reads from it:
"graph N" then "edge A B" per edge (vertices from 1, A < B, sorted) and "end". Then writes
COUNT random graphs of its own (seeded, 0 … 40 vertices): "text T" with networkx's graph6,
the same graph's "graph"/"edge"/"end" lines.
Usage: graph6_networkx.py FILE COUNT
"""
import random
import sys

import networkx as nx


def describe(g):
    print(f"graph {g.number_of_nodes()}")
    for a, b in sorted(tuple(sorted((u + 1, v + 1))) for u, v in g.edges()):
        print(f"edge {a} {b}")
    print("end")


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    with open(path, "rb") as f:
        for line in f.read().splitlines():
            describe(nx.from_graph6_bytes(line))
    rng = random.Random(6)
    for seed in range(count):
        n = rng.randint(0, 40)
        g = nx.gnp_random_graph(n, rng.random(), seed=seed)
        text = nx.to_graph6_bytes(g, header=False).decode().strip()
        print(f"text {text}")
        describe(g)


if __name__ == "__main__":
    main()
