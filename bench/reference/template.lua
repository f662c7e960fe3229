-- The plotting script, written the way a Lua programmer would: same input, same loop, same
-- function, same printed lines (C's "%+.5e" in place of the "+#.00000e" pattern).
-- Runs under Lua 5.4 and LuaJIT alike; output buffered through io.write, as a Lua user writes it.
local args = arg[1] or "-5;5;100"
local a, b, c = args:match("([^;]*);([^;]*);([^;]*)")
local xmin, xmax, NbrPt = tonumber(a), tonumber(b), math.floor(tonumber(c))
local sin, cos, fmt, write = math.sin, math.cos, string.format, io.write

local function F(x)
  local D
  D = sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)
  return D
end

local t0 = os.clock()
local dx = (xmax - xmin) / NbrPt
write("start\n")
for i = 0, NbrPt do
  local x = xmin + dx*i
  local Y = F(x)
  write(fmt("%+.5e", x), ";", fmt("%+.5e", Y), "\n")
end
write("end\n")
io.stdout:flush()
-- "timed": the bench asks for the CPU time of the run itself.
if arg[2] == "timed" then io.stderr:write(string.format("cpu %.6f\n", os.clock() - t0)) end
