// The platform layer library; its areas add their sources through platform/cmake/.
