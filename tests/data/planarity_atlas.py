#!/usr/bin/env python3
# Prints every graph of networkx's atlas (all graphs up to 7 vertices, one per isomorphism
# class) with networkx's own planarity verdict, one graph a line:
#   <vertices> <1 planar | 0 not> <edges> <a1> <b1> <a2> <b2> ...   (vertices from 1)
import networkx as nx

for g in nx.graph_atlas_g():
    planar, _ = nx.check_planarity(g)
    edges = [(a + 1, b + 1) for a, b in g.edges()]
    fields = [g.number_of_nodes(), int(planar), len(edges)]
    for a, b in edges:
        fields += [a, b]
    print(" ".join(map(str, fields)))
