#!/usr/bin/env python3
# Reads or writes GraphML with networkx, for the core's GraphML tests.
#   graphml_networkx.py read FILE...
#     for each file prints "file <n>" (its place in the arguments, from 0), "directed <0|1>", then a line "node <id>" per node in networkx's order and a line
#     "edge <source> <target> <weight> <flow>" per edge ("-" for a missing attribute)
#   graphml_networkx.py write FILE
#     writes a small weighted directed graph with networkx's own writer
#   graphml_networkx.py captions FILE...
#     for each file prints "caption <hex>" and "caption_encoded <hex>": the UTF-8 bytes of the
#     graph data in hexadecimal ("-" when the file has none)
import sys
import networkx as nx

mode = sys.argv[1]
if mode == "read":
    for n, path in enumerate(sys.argv[2:]):
        g = nx.read_graphml(path)
        print("file", n)
        print("directed", int(g.is_directed()))
        for v in g.nodes():
            print("node", v)
        for a, b, d in g.edges(data=True):
            print("edge", a, b, d.get("weight", "-"), d.get("flow", "-"))
elif mode == "captions":
    for path in sys.argv[2:]:
        g = nx.read_graphml(path)
        for name in ("caption", "caption_encoded"):
            value = g.graph.get(name)
            print(name, "-" if value is None else value.encode("utf-8").hex())
else:
    path = sys.argv[2]
    g = nx.DiGraph()
    g.add_node("a")
    g.add_node("b")
    g.add_node("c")
    g.add_edge("a", "b", weight=2.5)
    g.add_edge("b", "c", weight=-4)
    g.add_edge("c", "a")
    nx.write_graphml(g, path)
