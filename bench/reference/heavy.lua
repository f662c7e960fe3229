-- The plotting script with a heavier user function: a loop of 50 terms per point.
-- Runs under Lua 5.4 and LuaJIT alike; output buffered through io.write, as a Lua user writes it.
local args = arg[1] or "-5;5;100"
local a, b, c = args:match("([^;]*);([^;]*);([^;]*)")
local xmin, xmax, NbrPt = tonumber(a), tonumber(b), math.floor(tonumber(c))
local fmt, write = string.format, io.write

local function F(x)
  local s, t = 1.0, 1.0
  for k = 1, 50 do
    t = t * x / k
    if k % 2 == 0 then
      s = s + t
    else
      s = s - t
    end
  end
  return s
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
